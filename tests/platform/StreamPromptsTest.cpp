// The command line's prompts: every text goes to the stream, and a question
// nobody is there to answer gets the answer that loses nothing.

#include "platform/StreamPrompts.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {

TEST(StreamPromptsTest, EachQuestionGetsTheAnswerThatLosesNothing)
{
    // The default decides between two answers for YesNo and OkCancel, so those have a row for
    // each; the other button sets are asked with the usual default only.
    const struct {
        PromptButtons Buttons;
        PromptDefault Default;
        PromptAnswer Answer;
    } cases[] = {
        {PromptButtons::Ok, PromptDefault::Usual, PromptAnswer::Ok},
        {PromptButtons::YesNo, PromptDefault::Usual, PromptAnswer::Yes},
        {PromptButtons::YesNo, PromptDefault::No, PromptAnswer::No},
        {PromptButtons::OkCancel, PromptDefault::Usual, PromptAnswer::Ok},
        {PromptButtons::OkCancel, PromptDefault::No, PromptAnswer::Cancel},
        {PromptButtons::SaveDiscardCancel, PromptDefault::Usual, PromptAnswer::Cancel},
        {PromptButtons::RecoverDiscard, PromptDefault::Usual, PromptAnswer::Recover},
        {PromptButtons::KeepAsideDiscard, PromptDefault::Usual, PromptAnswer::KeepAside},
    };
    for (const auto& c : cases) {
        // One number names the row in a failure: the buttons in the tens, the default in the
        // units.
        SCOPED_TRACE(int(c.Buttons) * 10 + int(c.Default));
        std::FILE* stream = std::tmpfile();
        ASSERT_NE(stream, nullptr);
        StreamPrompts prompts(stream);
        EXPECT_EQ(prompts.Show("w.txt changed on disk since it was opened. Overwrite it?", c.Buttons,
                               PromptIcon::Warning, c.Default),
                  c.Answer);
        // A stream that was just written has to be repositioned before it is read, and the text
        // starts at its beginning.
        std::rewind(stream);
        char said[128] = {};
        // The text and its newline take 57 bytes, well within the 127 read; a longer question
        // needs a larger buffer. The string is built from the count, so nothing relies on a
        // terminator.
        const size_t n = std::fread(said, 1, sizeof said - 1, stream);
        EXPECT_EQ(std::string(said, n), "w.txt changed on disk since it was opened. Overwrite it?\n");
        std::fclose(stream);

        // The scripted prompts of the tests record the default asked for.
        RecordingPrompts recording;
        recording.Show("q", c.Buttons, PromptIcon::Question, c.Default);
        // Stops here if nothing was recorded, since the next line reads the first message.
        ASSERT_EQ(recording.Messages.size(), 1);
        EXPECT_EQ(recording.Messages[0].Default, c.Default);
    }
}

} // namespace
