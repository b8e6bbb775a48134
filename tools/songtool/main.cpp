/*
 * Prints a note file as JSON, turns an MP3 into a note file, or lists a folder's MP3s as a
 * catalogue. run() binds one subcommand to each job, and parsing the arguments runs the chosen one
 * through its callback. The jobs report failure by throwing, which run() turns into one line on
 * stderr and exit code 1.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "devtools/data/folder_catalogue.h"
#include "engine/base/log.h"
#include "engine/base/output_file.h"
#include "music/analysis/midi_creator.h"
#include "music/notes/song_model.h"
#include "note_files.h"

namespace vrillo {
namespace {

void printNotes(const std::filesystem::path& path) {
    auto bytes = readFile(path);
    if (!bytes) throw std::runtime_error("Cannot read " + path.string());
    // Deciphered first, since endsEarly() judges only plain MIDI and answers false for other
    // bytes.
    const Bytes file = plainNoteFile(std::move(*bytes));
    if (endsEarly(file)) throw std::runtime_error("Cannot read " + path.string() + ": the file ends too early");
    fmt::print("{}\n", SongModel::Song::fromNoteFile(file).toJson());
}

void convert(const std::filesystem::path& audio, const std::filesystem::path& noteFile) {
    // Checked before anything is opened, as writing OUT would otherwise replace the audio.
    if (sameFile(audio, noteFile)) throw std::runtime_error("IN and OUT are the same file: " + noteFile.string());
    auto decoder = Mp3Decoder::open(audio);
    if (!decoder) throw std::runtime_error("Cannot read MP3 audio from " + audio.string());
    SongAnalysis analysis(SampleStream::of(std::move(*decoder)));
    analysis.analyseUpTo(analysis.totalFrames());

    const MidiCreator::NoteRules rules;
    const auto notes = MidiCreator::notesAfterLeadIn(MidiCreator::collectTimeNotes(analysis, rules), rules.skipTime);
    // Thrown ahead of writeOutput(), so an OUT that already exists stays as it was.
    if (notes.empty())
        throw std::runtime_error("Found no beats in " + audio.string() + ", so no note file was written");
    writeOutput(noteFile, MidiCreator::MidiUtils::noteFileBytes(notes));
}

void printCatalogue(const std::filesystem::path& folder) {
    const FolderCatalogue catalogue = FolderCatalogue::of(folder);
    // Complaints go to stderr and do not fail the run, so stdout holds just the catalogue and can
    // be redirected.
    for (const std::string& complaint : catalogue.skipped) fmt::print(stderr, "songtool: {}\n", complaint);
    fmt::print("{}", catalogue.text);
}

/// Else it would only hear that a subcommand is required.
void refuseUnknownSubcommand(CLI::App& app, int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]).starts_with('-')) return;
    // Without a filter CLI11 returns only the subcommands already parsed, and before parse() there
    // are none.
    const auto subcommands = app.get_subcommands([](const CLI::App*) { return true; });
    if (std::ranges::none_of(subcommands, [&](const CLI::App* subcommand) { return subcommand->check_name(argv[1]); }))
        throw std::runtime_error(fmt::format("unknown subcommand {}", argv[1]));
}

int run(int argc, char** argv) {
    CLI::App app("Makes and inspects Vrillo's note files.", "songtool");
    app.require_subcommand(1);
    // The options and callbacks hold references to these strings, so they must outlive parse().
    // The subcommands can share input because exactly one of them may run.
    std::string input;
    std::string output;

    CLI::App* notes = app.add_subcommand("notes", "Print the song model of a note file as JSON");
    notes->add_option("FILE", input, "A MIDI file")->required();
    notes->callback([&] { printNotes(input); });

    CLI::App* conversion = app.add_subcommand("convert", "Write the note file that an import of some audio gives");
    conversion->add_option("IN", input, "An MP3 file")->required();
    conversion->add_option("OUT", output, "The MIDI file to write")->required();
    conversion->callback([&] { convert(input, output); });

    CLI::App* catalogue = app.add_subcommand("catalogue", "Print a song catalogue for the MP3 files of a folder");
    catalogue->add_option("FOLDER", input, "A folder of MP3 files")->required();
    catalogue->callback([&] { printCatalogue(input); });

    // The log is not printed, but its first error is the root of a failure.
    setPrintedLogLevel(LogLevel::Exception);
    // Declared before the listener that writes to it, so that it is destroyed later.
    std::string cause;
    const LogListener listener([&cause](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error && cause.empty()) cause = fmt::format(" ({})", line);
    });

    try {
        refuseUnknownSubcommand(app, argc, argv);
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception too. CLI::Success derives from
        // std::exception, so its handler has to come first.
        return app.exit(request);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "songtool: {}{}\n", failure.what(), cause);
        return 1;
    }
}

}  // namespace
}  // namespace vrillo

int main(int argc, char** argv) {
    return vrillo::run(argc, argv);
}
