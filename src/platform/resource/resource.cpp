// The resource library has no code of its own: the build adds every library's resources.cpp to it, and loading it
// enters them all in the catalogue.
