// The model and the fixture of the form engine's tests.
#pragma once

#include "forms/qem/qem.hpp"
#include "platform/modules/modules.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {

using namespace qem;

// Declared ahead of the include, to which QEM_MODEL hands its name. The macros must be defined
// before that include to have an effect on it.
inline const QemDataModel& shopModel();
#define QEM_MODEL shopModel
#define QEM_GRAMMAR "forms/qem/shop.grammar"
#include "forms/qem/declare_model.inc"

inline const QemDataModel& shopModel()
{
    // The static is built once, but QEMinitDataModel runs on each call and so has to accept a
    // model that is already set up.
    static QemDataModel model{.name = "SHOP", .rules = grammarRules};
    return QEMinitDataModel(model);
}

struct Engine : Test {
    const QemDataModel& model = shopModel();
    /// What reached the message output.
    static inline std::vector<std::string> output;
    MessageOutputScope outputScope{[](std::string_view text, Severity) { output.emplace_back(text); }};

    Engine()
    {
        loadLibrary("RESOURCE.DLL");
        output.clear();
        QEMallCheckingOff();
    }

    // Runs after the test body, when its local Roots are gone, so a form that nobody destroyed
    // fails the test.
    ~Engine() override { EXPECT_EQ(livingForms(), 0); }

    static int livingForms()
    {
        int count = 0;
        // The loop header has no step of its own: scanKey must advance slot, or the count would
        // not end.
        for (int key = 0; key < static_cast<int>(Key::none); ++key)
            for (int slot = 0; vos::scanKey(static_cast<Key>(key), {}, slot);)
                ++count;
        return count;
    }

    Root read(std::string_view text) const { return Root{QEMformRead(model, text)}; }

    /// The tree on one line.
    std::string flat(VosEntity form) const
    {
        std::string text{trimmed(formText(model, form, false))};
        std::ranges::replace(text, '\n', ' ');
        return text;
    }

    /// The messages of some work under a trap that returns.
    static std::vector<StringId> messagesOf(Callback<void()> work)
    {
        std::vector<StringId> messages;
        // Because the trap returns, the work goes on after a report and several messages can be
        // gathered, from the cause to the operation that failed.
        const ReportTrapScope trap{[&](const Report& report) { messages.push_back(report.message); }};
        work();
        return messages;
    }
};

} // namespace torvane::test
