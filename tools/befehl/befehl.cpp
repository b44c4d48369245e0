#include "befehl.hpp"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <regex>

#include "common/befehlszeile.hpp"
#include "common/version.hpp"

namespace orvendo::werkzeug {

namespace {

// The headings CLI11 writes into its help, in German.
void deutsch(CLI::Formatter& f) {
    f.label("Usage", "Aufruf");
    f.label("OPTIONS", "OPTIONEN");
    f.label("Options", "Optionen");
    f.label("Positionals", "Argumente");
    f.label("SUBCOMMAND", "BEFEHL");
    f.label("SUBCOMMANDS", "BEFEHLE");
    f.label("Subcommands", "Befehle");
    f.label("REQUIRED", "Pflicht");
    f.label("Needs", "braucht");
    f.label("Excludes", "nicht mit");
    f.label("Env", "Umgebung");
    f.column_width(28);
}

// The name of the program's root app, for the message's prefix.
const CLI::App& wurzel(const CLI::App& app) {
    const CLI::App* a = &app;
    while (a->get_parent() != nullptr) a = a->get_parent();
    return *a;
}

// The option a CLI11 message is about ("--zoom: ...", "... for --level"), or empty.
std::string option_in(const std::string& text) {
    static const std::regex option(R"((--?[A-Za-z][A-Za-z0-9-]*))");
    std::smatch m;
    return std::regex_search(text, m, option) ? m.str(1) : std::string();
}

// The group names of options and subcommands added after befehl_einrichten, which CLI11
// names in English, in every subcommand.
void gruppen_eindeutschen(CLI::App& app) {
    for (CLI::Option* o : app.get_options())
        if (o->get_group() == "Options") o->group("Optionen");
    for (CLI::App* u : app.get_subcommands([](const CLI::App*) { return true; })) {
        if (u->get_group() == "Subcommands") u->group("Befehle");
        gruppen_eindeutschen(*u);
    }
}

}  // namespace

void befehl_einrichten(CLI::App& app, const std::string& name) {
    app.name(name);
    auto formatter = std::make_shared<CLI::Formatter>();
    deutsch(*formatter);
    app.formatter(formatter);
    app.option_defaults()->group("Optionen");
    app.set_help_flag("-h,--help", "diese Hilfe zeigen und enden");
    app.set_version_flag("--version", name + " " + programm_version, "die Version zeigen und enden");
    // Paths may begin with a slash (and do under Wine): on Windows CLI11 would take
    // "/work/x.htt" for an option in the "/name" style. Subcommands made after this inherit it.
    app.allow_windows_style_options(false);
    // Unknown options and surplus arguments are said here, in German, rather than by CLI11.
    app.allow_extras();
    // Options begin with "-" on Windows as well: CLI11 would take "/x" there as the
    // option x, and a path that begins with "/" (which Windows and Wine open) would be lost.
    app.allow_windows_style_options(false);
}

int aufruf_fehler(const CLI::App& app, const std::string& meldung) {
    const std::string name = wurzel(app).get_name();
    std::cerr << name << ": " << meldung << " (" << name << " --help zeigt den Aufruf)\n";
    return ende::aufruf;
}

std::optional<int> befehl_lesen(CLI::App& app, int argc, char** argv,
                                const std::function<bool(const std::string&)>& annehmen) {
    gruppen_eindeutschen(app);
    std::vector<std::string> argumente = argumente_utf8(argc, argv);
    if (!argumente.empty()) argumente.erase(argumente.begin());
    // CLI11 takes the arguments last first.
    std::reverse(argumente.begin(), argumente.end());
    try {
        app.parse(std::move(argumente));
    } catch (const CLI::CallForHelp&) {
        // The program's own help shows every subcommand with its arguments and options;
        // a subcommand's help shows that one.
        const bool alle = app.get_subcommands().empty() && !app.get_subcommands({}).empty();
        std::cout << app.help("", alle ? CLI::AppFormatMode::All : CLI::AppFormatMode::Normal);
        return ende::ok;
    } catch (const CLI::CallForAllHelp&) {
        std::cout << app.help("", CLI::AppFormatMode::All);
        return ende::ok;
    } catch (const CLI::CallForVersion& v) {
        std::cout << v.what() << "\n";
        return ende::ok;
    } catch (const CLI::ArgumentMismatch& e) {
        return aufruf_fehler(app, option_in(e.what()) + " braucht einen Wert");
    } catch (const CLI::ParseError& e) {
        const std::string o = option_in(e.what());
        return aufruf_fehler(app, o.empty() ? std::string("Aufruf fehlerhaft") : "ungültiger Wert für " + o);
    }
    // What CLI11 did not take: unknown options and more arguments than the call has.
    for (const CLI::App* a = &app;;) {
        for (const std::string& rest : a->remaining()) {
            // CLI11 leaves the "--" that ends the options among them.
            if (rest == "--" || (annehmen && annehmen(rest))) continue;
            const bool option = rest.size() > 1 && rest[0] == '-';
            const bool befehl = !option && a->get_subcommands().empty() && !a->get_subcommands({}).empty();
            return aufruf_fehler(app, (option ? "unbekannte Option " : befehl ? "unbekannter Befehl " : "überzähliges Argument ") +
                                          rest);
        }
        const auto unter = a->get_subcommands();
        if (unter.empty()) break;
        a = unter.front();
    }
    return std::nullopt;
}

}  // namespace orvendo::werkzeug
