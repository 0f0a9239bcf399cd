#pragma once
// A prompter for tests: records every box and answers from a script. A box
// that nobody told it to expect fails the running test, and so does an
// expected box, question or file dialog that never came: whatever is left of
// the script when the prompter goes fails the test, unless the test said the
// rest may stay unused.
#include <deque>
#include <string>
#include <vector>

#include "Prompter.h"

namespace testsupport {

class ScriptedPrompter : public platform::Prompter {
public:
    using platform::Prompter::Message;

    ScriptedPrompter();   // installs itself as the program's prompter
    ~ScriptedPrompter() override;  // puts the previous one back; checks the script was used up

    // The next box gets this answer.
    ScriptedPrompter& Expect(platform::Answer answer);
    // The next box must contain this text and gets this answer.
    ScriptedPrompter& Expect(const std::string& textPart, platform::Answer answer);
    // A box that may or may not come next: answered when the next box
    // contains this text, else passed over for the script after it.
    ScriptedPrompter& MayCome(const std::string& textPart, platform::Answer answer);
    ScriptedPrompter& ExpectText(std::optional<std::string> answer);
    ScriptedPrompter& ExpectFile(std::optional<std::string> answer);
    // What is left of the script at the end may stay unused: for a test that
    // scripts answers for prompts that may or may not come.
    ScriptedPrompter& AllowUnused();

    platform::Answer Message(const platform::MessageBoxRequest& request) override;
    std::optional<std::string> AskText(const std::string& prompt, const std::string& caption,
                                       const std::string& initial) override;
    std::optional<std::string> ChooseFile(const platform::FileRequest& request) override;

    const std::vector<platform::MessageBoxRequest>& Boxes() const { return boxes_; }
    const std::vector<std::string>& Questions() const { return questions_; }
    // The text of the last box, or "" when none came.
    std::string LastText() const { return boxes_.empty() ? std::string() : boxes_.back().text; }
    // What is left of the script, less the boxes that may come.
    size_t Pending() const;

private:
    struct Scripted {
        std::string textPart;
        platform::Answer answer;
        bool optional = false;
    };
    std::deque<Scripted> answers_;
    std::deque<std::optional<std::string>> texts_;
    std::deque<std::optional<std::string>> files_;
    std::vector<platform::MessageBoxRequest> boxes_;
    std::vector<std::string> questions_;
    platform::Prompter* previous_ = nullptr;
    bool allowUnused_ = false;
};

}  // namespace testsupport
