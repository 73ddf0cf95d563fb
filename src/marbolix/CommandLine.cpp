/*
 * Turns the program's arguments into stored settings or an exit code. apply walks the arguments
 * once, checks each value as it is read and keeps it in a local variable; the settings are written
 * only after the loop has ended. An early return, for help or for a mistake, therefore leaves them
 * as they were, even when a valid option came before it. usage supplies the text for both kinds of
 * early return.
 */
#include "marbolix/CommandLine.h"

#include "marbolix/Configuration.h"
#include "marbolix/reg/ScorePost.h"

namespace lumenfell::marbolix {

namespace {

constexpr int kUsageError = 2;

// Counts code points by skipping UTF-8 continuation bytes, those of the form 10xxxxxx. An e with
// an acute accent, stored as C3 A9, counts as 1 though it takes 2 bytes.
std::size_t characters(const std::string& utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

}  // namespace

const std::string& CommandLine::usage() {
    static const std::string text =
        "Usage: marbolix [--server URL] [--name NAME]\n"
        "\n"
        "  --server URL  the score server's address: http:// or https://, the host and\n"
        "                an optional port, such as http://scores.example.org:8080\n"
        "  --name NAME   your name on the score server's board, at most 64 characters\n"
        "  --help        shows this text\n"
        "\n"
        "Both are kept in the settings file for every later start, and the game then\n"
        "starts as usual. On the Best Times screen, Update Times sends your best times to\n"
        "the server and View Times opens its board in your web browser.\n";
    return text;
}

std::optional<int> CommandLine::apply(const std::vector<std::string>& arguments, std::ostream& out,
                                      std::ostream& err) {
    std::optional<std::string> server;
    std::optional<std::string> name;
    const auto mistake = [&](const std::string& what) {
        err << "marbolix: " << what << "\n\n" << usage();
        return std::optional<int>(kUsageError);
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            out << usage();
            return 0;
        }
        std::string option = argument;
        std::optional<std::string> value;
        // The joined form splits at the first equals sign: "--name=A=B" gives the option "--name"
        // and the value "A=B".
        if (const auto equals = argument.find('=');
            argument.starts_with("--") && equals != std::string::npos) {
            option = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        if (option != "--server" && option != "--name") {
            return mistake("unknown option \"" + argument + "\"");
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                return mistake(option + " needs a value");
            }
            // Takes the next argument as it stands, even one that starts with dashes, and moves i
            // past it so that the loop does not read it as an option.
            value = arguments[++i];
        }
        if (option == "--server") {
            server = ScorePost::normaliseAddress(*value);
            if (!server) {
                return mistake("\"" + *value +
                               "\" is not a score server's address: give http:// or "
                               "https://, a host and an optional port, nothing more");
            }
        } else {
            if (characters(*value) > kMaxNameLength) {
                return mistake("a board name has at most " + std::to_string(kMaxNameLength) +
                               " characters");
            }
            // A repeated option overwrites the earlier value, so the last one wins. An empty name
            // passes the length check and is stored too.
            name = *value;
        }
    }

    if (server) {
        Configuration::prefs().putString(std::string(ScorePost::kServerKey), *server);
        out << "Score server: " << *server << "\n";
    }
    if (name) {
        Configuration::prefs().putString(std::string(ScorePost::kNameKey), *name);
        out << "Board name: " << *name << "\n";
    }
    return std::nullopt;
}

}  // namespace lumenfell::marbolix
