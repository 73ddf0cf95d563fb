#include "marbolix/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "marbolix/Configuration.h"
#include "support/TempDir.h"

namespace lumenfell::marbolix {
namespace {

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::testing::internal::CaptureStderr();
        Configuration::openAt(dir_.path());
        ::testing::internal::GetCapturedStderr();
    }

    std::optional<int> run(const std::vector<std::string>& arguments) {
        out_.str("");
        err_.str("");
        return CommandLine::apply(arguments, out_, err_);
    }
    // As the next start reads them.
    std::string stored(const std::string& key) {
        Configuration::openAt(dir_.path());
        return Configuration::prefs().getString(key, "<none>");
    }

    test::TempDir dir_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(CommandLineTest, NoArgumentsStartTheGameAndStoreNothing) {
    EXPECT_EQ(run({}), std::nullopt);
    EXPECT_EQ(stored("server"), "<none>");
    EXPECT_EQ(stored("webname"), "<none>");
}

TEST_F(CommandLineTest, ServerAndNameAreStoredAndTheGameStarts) {
    EXPECT_EQ(run({"--server", "HTTP://Scores.Example.org:8080/", "--name", "Ann & Bob"}),
              std::nullopt);
    EXPECT_EQ(stored("server"), "http://scores.example.org:8080");
    EXPECT_EQ(stored("webname"), "Ann & Bob");

    // The joined form, and a later value replacing an earlier one.
    EXPECT_EQ(run({"--name=first", "--name=Zoë", "--server=http://127.0.0.1:9"}), std::nullopt);
    EXPECT_EQ(stored("webname"), "Zoë");
    EXPECT_EQ(stored("server"), "http://127.0.0.1:9");
    // An empty name clears it.
    EXPECT_EQ(run({"--name", ""}), std::nullopt);
    EXPECT_EQ(stored("webname"), "");
}

TEST_F(CommandLineTest, HelpTellsBothOptionsAndEndsTheProcess) {
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(out_.str().find("--server URL"), std::string::npos);
    EXPECT_NE(out_.str().find("--name NAME"), std::string::npos);
    EXPECT_EQ(err_.str(), "");
}

TEST_F(CommandLineTest, MistakesAreToldAndChangeNoSetting) {
    run({"--server", "http://kept.example.org", "--name", "kept"});
    const std::string tooLong(CommandLine::kMaxNameLength + 1, 'n');
    struct Case {
        std::vector<std::string> arguments;
        std::string told;
    };
    for (const Case& c : {
             Case{{"--fullscreen"}, "unknown option \"--fullscreen\""},
             Case{{"--name"}, "--name needs a value"},
             Case{{"--name", "new", "--server"}, "--server needs a value"},
             Case{{"--name", "new", "--server", "ftp://x"}, "\"ftp://x\" is not a score server"},
             Case{{"--server", "http://user:secret@host"}, "is not a score server"},
             Case{{"--name", tooLong}, "at most 64 characters"},
             Case{{"plain"}, "unknown option \"plain\""},
         }) {
        EXPECT_EQ(run(c.arguments), 2) << c.told;
        EXPECT_NE(err_.str().find(c.told), std::string::npos) << err_.str();
        EXPECT_NE(err_.str().find("Usage: marbolix"), std::string::npos);
    }
    EXPECT_EQ(stored("server"), "http://kept.example.org");
    EXPECT_EQ(stored("webname"), "kept");
    // 64 characters of two bytes each are still a name.
    std::string wide;
    for (std::size_t i = 0; i < CommandLine::kMaxNameLength; ++i) {
        wide += "é";
    }
    EXPECT_EQ(run({"--name", wide}), std::nullopt);
    EXPECT_EQ(stored("webname"), wide);
}

}  // namespace
}  // namespace lumenfell::marbolix
