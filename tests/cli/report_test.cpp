// quenlor-cli analyse --report FILE.md: the design report as Markdown,
// written whole or not at all.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/cli/cli_runner.h"
#include "tests/cli/json_reader.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed afterwards.
class TFolder {
public:
    TFolder() {
        std::string pattern = (fs::temp_directory_path() / "quenlor-report-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TFolder() {
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(path_);
    }
    const fs::path& Path() const { return path_; }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
        return names;
    }

private:
    fs::path path_;
};

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

const std::vector<std::string> kAnalyse{"analyse", "--device", "DUZ3202", "--vled", "20", "--iled", "0.35",
                                        "--vin-range", "22:40", "--rsense-tol", "1", "--l-tol", "20"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(Report, MarkdownWithDesignAnalysisAndParts) {
    TFolder folder;
    const fs::path report = folder.Path() / "design.md";
    const TCliRun run = RunCli(With(kAnalyse, {"--report", report.string()}));
    ASSERT_EQ(run.status, 0) << run.err;
    // Standard output is the usual report, unchanged by --report.
    EXPECT_EQ(run.out, RunCli(kAnalyse).out);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"design.md"});
    const std::string md = Read(report);
    EXPECT_EQ(md.rfind("# LED driver design report\n", 0), 0u);
    for (const char* expected :
         {"Device: DUZ3202", "| LED voltage V_led | 20.00 V |", "## Circuit", "## Operating points",
          "## Bill of materials", "| sense resistor R_sense | ", "## Worst case", "**Worst case**",
          "| switching frequency f_sw | ",
          "| **!** supply voltage above the 37 V maximum of DUZ3202 | 25 of 125 points | V_in is 40.00 V at R_sense",
          "**Sensitivity of the switching frequency f_sw.**", "**Part stresses**", "| inductor peak current | ",
          "**Parts to buy**", "## Waveform", "switching, gate-drive and core losses are not modelled"})
        EXPECT_NE(md.find(expected), std::string::npos) << expected;
    // The parts are those of quenlor-cli suggest for the same design.
    const TCliRun parts = RunCli({"suggest", "--json", "--device", "DUZ3202", "--vled", "20", "--iled", "0.35"});
    const TJson suggest = ReadJson(Lines(parts.out).at(0));
    ASSERT_FALSE(suggest["candidates"].items.empty());
    for (const TJson& candidate : suggest["candidates"].items) {
        const bool resistor = candidate["field"].text == "r_sense";
        const std::string row = std::string(resistor ? " R_sense " : " L ") + candidate["text"].text +
                                (resistor ? " \u03a9" : " \u00b5H");
        EXPECT_NE(md.find(row), std::string::npos) << row;
    }
}

// An unwritable target: one line on standard error, exit status 1, and no
// file at all, neither the report nor a temporary one.
TEST(Report, FailedWriteLeavesNothing) {
    TFolder folder;
    fs::path target;
    if (geteuid() == 0) {
        // root writes into any folder: a "folder" that is a file stands in.
        std::ofstream(folder.Path() / "not-a-folder") << "x";
        target = folder.Path() / "not-a-folder" / "design.md";
    } else {
        fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
        target = folder.Path() / "design.md";
    }
    const auto before = folder.Entries();
    const TCliRun run = RunCli(With(kAnalyse, {"--report", target.string()}));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_EQ(run.err.rfind("quenlor-cli analyse: cannot ", 0), 0u) << run.err;
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(folder.Entries(), before);
}

// An existing report is replaced whole.
TEST(Report, ReplacesAnOldReport) {
    TFolder folder;
    const fs::path report = folder.Path() / "design.md";
    std::ofstream(report) << std::string(100000, 'x');
    ASSERT_EQ(RunCli(With(kAnalyse, {"--report", report.string()})).status, 0);
    const std::string md = Read(report);
    EXPECT_EQ(md.find('x' + std::string(10, 'x')), std::string::npos);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"design.md"});
}

// What is not a regular file is written in place: standard output after
// the usual report, a FIFO for the program that reads it.
TEST(Report, WritesIntoStandardOutputAndFifos) {
    TFolder folder;
    ASSERT_EQ(RunCli(With(kAnalyse, {"--report", (folder.Path() / "design.md").string()})).status, 0);
    const std::string markdown = Read(folder.Path() / "design.md");
    const std::string usual = RunCli(kAnalyse).out;

    const TCliRun toStdout = RunCli(With(kAnalyse, {"--report", "/dev/stdout"}));
    EXPECT_EQ(toStdout.status, 0) << toStdout.err;
    EXPECT_EQ(toStdout.out, usual + markdown);

    const fs::path fifo = folder.Path() / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string read;
    std::thread reader([&] { read = Read(fifo); });
    const TCliRun toFifo = RunCli(With(kAnalyse, {"--report", fifo.string()}));
    reader.join();
    EXPECT_EQ(toFifo.status, 0) << toFifo.err;
    EXPECT_EQ(read, markdown);
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// A full device and a read-only file: one line, exit status 1, the file as it was.
TEST(Report, RefusedOrFailedWriteIsOneLine) {
    TFolder folder;
    const fs::path readOnly = folder.Path() / "design.md";
    std::ofstream(readOnly) << "old";
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    struct Case {
        std::string target, reason;
    };
    for (const Case& c : {Case{"/dev/full", "No space left on device"}, Case{readOnly.string(), "the file is read-only"}}) {
        if (c.target == "/dev/full" && !fs::exists(c.target)) continue;
        const TCliRun run = RunCli(With(kAnalyse, {"--report", c.target}));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "quenlor-cli analyse: cannot write " + c.target + ": " + c.reason + "\n");
    }
    EXPECT_EQ(Read(readOnly), "old");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"design.md"});
}

// A link to a private report in another folder: the report is replaced
// there, stays private, and the link stays a link.
TEST(Report, FollowsALinkToAPrivateFile) {
    TFolder folder;
    fs::create_directory(folder.Path() / "reports");
    const fs::path real = folder.Path() / "reports" / "design.md", link = folder.Path() / "latest.md";
    std::ofstream(real) << "old";
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("reports/design.md", link);
    ASSERT_EQ(RunCli(With(kAnalyse, {"--report", link.string()})).status, 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(real).rfind("# ", 0), 0u);  // the Markdown report, not "old"
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(folder.Entries().size(), 2u);
    EXPECT_EQ(fs::directory_iterator(folder.Path() / "reports")->path().filename(), "design.md");
}

}  // namespace
