/*
 * Implements the scripted prompter. The constructor pushes this instance onto a chain of installed
 * prompters and the destructor pops it, so prompters nested in scopes hand control back in reverse
 * order. Message boxes draw from one queue of scripted answers, and text questions and file
 * dialogs each draw from their own queue, always from the front. Every request is logged before it
 * is answered. An unscripted request fails the test and gets a cancel or an empty answer, and
 * required entries still queued at destruction fail it too unless AllowUnused was called.
 */
#include "ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace testsupport {

namespace {
// The prompter most recently installed by a constructor here. Each instance saves the one before
// it so that its destructor can reinstall that one.
platform::Prompter* g_installed = nullptr;
}

ScriptedPrompter::ScriptedPrompter()
{
    // Saved before this instance installs itself, so that prompters destroyed in reverse order of
    // construction each restore the one that was active before them.
    previous_ = g_installed;
    g_installed = this;
    platform::SetAppPrompter(this);
}

ScriptedPrompter::~ScriptedPrompter()
{
    // Leftover MayCome entries are not failures. Only required box entries are reported, each
    // quoting its expected text when one was given.
    if (!allowUnused_) {
        for (const Scripted& box : answers_)
            if (!box.optional)
                ADD_FAILURE() << "Expected message box never came"
                              << (box.textPart.empty() ? std::string() : ": \"" + box.textPart + "\"");
        if (!texts_.empty())
            ADD_FAILURE() << texts_.size() << " expected text question(s) never came";
        if (!files_.empty())
            ADD_FAILURE() << files_.size() << " expected file dialog(s) never came";
    }
    // Restores both the local chain and the program's prompter, even when the script was left
    // unfinished.
    g_installed = previous_;
    platform::SetAppPrompter(previous_);
}

size_t ScriptedPrompter::Pending() const
{
    // Text and file entries always count and optional boxes never do. For example, two unused
    // Expect entries, one MayCome and one ExpectText give 3.
    size_t left = texts_.size() + files_.size();
    for (const Scripted& box : answers_)
        left += box.optional ? 0 : 1;
    return left;
}

ScriptedPrompter& ScriptedPrompter::Expect(platform::Answer answer)
{
    // An empty text part matches any box, because Message skips the text check for it.
    answers_.push_back({{}, answer});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::Expect(const std::string& textPart, platform::Answer answer)
{
    answers_.push_back({textPart, answer});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::MayCome(const std::string& textPart, platform::Answer answer)
{
    // The third field marks the entry optional, which lets Message drop it when the box text does
    // not contain textPart.
    answers_.push_back({textPart, answer, true});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::ExpectText(std::optional<std::string> answer)
{
    texts_.push_back(std::move(answer));
    return *this;
}

ScriptedPrompter& ScriptedPrompter::ExpectFile(std::optional<std::string> answer)
{
    files_.push_back(std::move(answer));
    return *this;
}

platform::Answer ScriptedPrompter::Message(const platform::MessageBoxRequest& request)
{
    // Logged before the script is consulted, so Boxes() also lists boxes that were unexpected or
    // mismatched.
    boxes_.push_back(request);
    // Drops leading optional entries whose text is not in the box, so a MayCome that did not come
    // gives way to the entry after it. A required entry stops the skipping even if it does not
    // match, and its mismatch is reported below.
    while (!answers_.empty() && answers_.front().optional &&
           request.text.find(answers_.front().textPart) == std::string::npos)
        answers_.pop_front();
    if (answers_.empty()) {
        ADD_FAILURE() << "Unexpected message box: \"" << request.text << "\"";
        // Answers cancel so the code under test can carry on after the failure has been recorded.
        return platform::IDCANCEL;
    }
    Scripted next = answers_.front();
    answers_.pop_front();
    // A required entry whose text is missing from the box is still consumed and its answer
    // returned. The mismatch is only a nonfatal failure.
    if (!next.textPart.empty()) {
        EXPECT_NE(request.text.find(next.textPart), std::string::npos)
            << "Message box \"" << request.text << "\" does not contain \"" << next.textPart << "\"";
    }
    return next.answer;
}

std::optional<std::string> ScriptedPrompter::AskText(const std::string& prompt, const std::string&,
                                                     const std::string&)
{
    // Logged even when unscripted. The caption and initial text play no part in choosing the
    // answer.
    questions_.push_back(prompt);
    if (texts_.empty()) {
        ADD_FAILURE() << "Unexpected text question: \"" << prompt << "\"";
        return std::nullopt;
    }
    auto answer = texts_.front();
    texts_.pop_front();
    return answer;
}

ScriptedPrompter& ScriptedPrompter::AllowUnused()
{
    allowUnused_ = true;
    return *this;
}

std::optional<std::string> ScriptedPrompter::ChooseFile(const platform::FileRequest& request)
{
    // Shares the questions_ log with AskText, so Questions() holds prompts and captions in the
    // order they arrived.
    questions_.push_back(request.caption);
    if (files_.empty()) {
        ADD_FAILURE() << "Unexpected file dialog: \"" << request.caption << "\"";
        return std::nullopt;
    }
    auto answer = files_.front();
    files_.pop_front();
    return answer;
}

}  // namespace testsupport
