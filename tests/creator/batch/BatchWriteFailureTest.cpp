#include "BatchToolFixture.h"

#include <map>
#include <sstream>

namespace {

// 30 questions of 4 answers, digit boxes, numbered copies, in the output format given.
std::string Project(int outputFormat, int copies = 2)
{
    return "30\r\n4\r\nChimie organique\r\n0\r\n0\r\n" + std::to_string(outputFormat) + "\r\n" + std::to_string(copies)
        + "\r\nX\r\n0\r\n";
}

// The files the run's messages say were not written: one for each single-file message, the number
// given by each message that gathers several.
std::size_t ReportedFiles(const std::string& errors)
{
    std::size_t reported = 0;
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Erreur: Impossible d'écrire le fichier "))
            ++reported;
        else if (line.starts_with("Erreur: ") && line.find(" fichiers n'ont pas été écrits (") != std::string::npos)
            reported += std::stoul(line.substr(8));
    }
    return reported;
}

std::set<std::string> FilesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

constexpr std::size_t kBmpSize = 54 + 724 * 3 * 1024;

} // namespace

TEST_F(BatchToolTest, AFileThatCannotBeWrittenIsReportedAndNothingHalfWrittenStays)
{
    const std::string kProgress = "[1/3] ChimieModèleVide\n[2/3] 00000001\n[3/3] 00000002\n";
    struct Case {
        const char* name;
        void (*prepare)();
        std::vector<std::string> arguments;
        std::string errors;
        std::set<std::string> images;
    };
    const Case cases[] = {
        { "PDF in a read-only folder",
            [] {
                fs::create_directory("../locked");
                fs::permissions("../locked", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
            },
            { "--pdf", "../locked/sheets.pdf", "Chimie.ini" },
            kProgress
                + "Erreur: Impossible d'écrire le fichier PDF ../locked/sheets.pdf : le dossier ou le fichier est en "
                  "lecture seule. Aucun PDF n'a été écrit.\n",
            {} },
        { "PDF in a folder that does not exist", [] {}, { "--pdf", "../nowhere/sheets.pdf", "Chimie.ini" },
            kProgress
                + "Erreur: Impossible d'écrire le fichier PDF ../nowhere/sheets.pdf : ce dossier n'existe pas. Aucun "
                  "PDF n'a été écrit.\n",
            {} },
        { "a converted image on a full device", [] { fs::create_symlink("/dev/full", "00000001.png"); },
            { "Chimie.ini" },
            "[1/3] ChimieModèleVide.png\n[3/3] 00000002.png\nErreur: Erreur lors de la conversion en .png\n",
            { "ChimieModèleVide.png", "00000002.png" } },
    };
    for (const Case& c : cases) {
        prepareProject();
        writeProject(Project(4));
        fs::remove_all("../locked");
        c.prepare();
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.errors, c.errors) << c.name;
        EXPECT_EQ(ImagesIn("."), c.images) << c.name;
        if (fs::exists("../locked")) {
            EXPECT_EQ(FilesIn("../locked"), std::set<std::string> {}) << c.name;
            fs::permissions("../locked", fs::perms::owner_all, fs::perm_options::add);
        }
    }
}

// A small file system of its own, filled up by the run: a tmpfs mounted in a private mount
// namespace. Root makes one as it is, and permissions play no part in a full disk; any other user
// needs a private user namespace too, which some systems refuse. What the run left there is listed
// from inside, since the mount goes with the namespace.
TEST_F(BatchToolTest, AFullDiskGivesAMessageAndLeavesOnlyWholeFiles)
{
    const std::string unshare = geteuid() == 0 ? "unshare -m " : "unshare -rm ";
    if (RunCommand(unshare + "true", "../errors.txt", "../output.txt", RunAs::Caller).status != 0)
        GTEST_SKIP() << "this system lets this user mount no file system of its own: " << ReadBytes("../errors.txt");
    fs::current_path(m_folder.path());
    fs::create_directory("full");
    fs::permissions("full", fs::perms::all);
    // sh -c SCRIPT TOOL FOLDER ARGUMENTS...: the script mounts FOLDER, runs the tool with the
    // arguments, then prints its status and each file left in FOLDER with its size.
    const std::string kRunAndList = " && \"$0\" \"$@\"; echo \"status $?\"; cd \"$folder\" && for f in * .[!.]*; do "
                                    "[ -e \"$f\" ] && echo \"$f $(wc -c <\"$f\")\"; done";
    struct Case {
        const char* name;
        int format;
        std::string mount; // with the folder to mount in $folder
        std::vector<std::string> arguments;
        int copies = 2;
    };
    const Case cases[] = {
        // The pages of the PDF do not fit in 16 KiB; the images go to the project's folder.
        { "PDF", 4, "mount -t tmpfs -o size=16k none \"$folder\" && cd project",
            { "--pdf", "../full/sheets.pdf", "--images", "Chimie.ini" } },
        // The project's folder itself is on 3 MiB, room for its files and one sheet as BMP.
        { "BMP images", 0, "mount -t tmpfs -o size=3m none \"$folder\" && cp -r project/. \"$folder\" && cd \"$folder\"",
            { "Chimie.ini" } },
        // The same 3 MiB hold every PNG copy, since only the PNG files reach the disk.
        { "PNG images", 4, "mount -t tmpfs -o size=3m none \"$folder\" && cp -r project/. \"$folder\" && cd \"$folder\"",
            { "Chimie.ini" }, 31 },
    };
    for (const Case& c : cases) {
        prepareProject();
        writeProject(Project(c.format, c.copies));
        fs::current_path(m_folder.path());
        const std::string script = "folder=\"$PWD/$1\"; shift; " + c.mount + kRunAndList;
        std::vector<std::string> arguments { "full" };
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ToolRun run = RunCommand(unshare + "sh -c " + quoted(script) + " " + ToolCommand(arguments),
            "errors.txt", "output.txt", RunAs::Caller);

        std::istringstream listing(run.output);
        std::string status;
        std::getline(listing, status);
        std::map<std::string, std::size_t> left;
        std::string name;
        for (std::size_t size = 0; listing >> name >> size;)
            left[name] = size;
        if (c.copies == 31) {
            EXPECT_EQ(status, "status 0") << c.name << ": " << run.errors;
            std::size_t copiesLeft = 0;
            for (const auto& [file, size] : left)
                copiesLeft += file.ends_with(".png") && size > 0;
            EXPECT_EQ(copiesLeft, 32u) << run.output << run.errors;
            continue;
        }
        EXPECT_EQ(status, "status 1") << c.name << ": " << run.errors;
        if (c.format == 4) {
            EXPECT_EQ(left, (std::map<std::string, std::size_t> {})) << c.name;
            EXPECT_TRUE(run.errors.ends_with(
                "Erreur: Impossible d'écrire le fichier PDF ../full/sheets.pdf : le disque est plein. Aucun PDF n'a "
                "été écrit.\n"))
                << run.errors;
        } else {
            // Which sheets got the room depends on the threads writing at once: every BMP left is
            // whole, every other sheet is reported, and not all three fit.
            std::size_t sheetsLeft = 0;
            for (const auto& [file, size] : left) {
                if (file.ends_with(".bmp")) {
                    EXPECT_EQ(size, kBmpSize) << file;
                    ++sheetsLeft;
                }
            }
            EXPECT_EQ(sheetsLeft + ReportedFiles(run.errors), 3u) << run.output << run.errors;
            EXPECT_LE(sheetsLeft, 1u) << run.output;
            EXPECT_TRUE(left.contains("times.ttf") && left.contains("Chimie.ini")) << run.output;
        }
    }
}
