#include "BatchToolFixture.h"

#include "creator/engine/OutputFormat.h"

namespace {

class BatchThreadsTest : public BatchToolTest {
protected:
    // The project of one case, with a read-only older 00000005 file that the run cannot replace, a
    // students line without a number, so that messages come at the end, and a second student
    // numbered 1043, whose copy must replace the first one's as on one thread.
    void prepareCase(const std::string& project, const std::string& extension)
    {
        prepareProject();
        writeProject(project);
        WriteBytes("étudiants.txt", ReadBytes("étudiants.txt") + "1043\tAutre\tEleve\r\nx\tSans\tNumero\r\n");
        WriteBytes("00000005" + extension, "older");
        fs::permissions("00000005" + extension, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
};

} // namespace

// Every output format, once with a correction model and once with individualized copies (a Save
// never writes both), each with numbered copies.
TEST_F(BatchThreadsTest, EightThreadsWriteTheFilesAndMessagesOfOne)
{
    struct Case {
        const char* name;
        const char* individualized;
        std::vector<std::string> key;
    };
    const Case kinds[] = { { "correction model", "0", { "--key", "A,B,CD,,D" } }, { "individualized", "1", {} } };
    for (const OutputFormat& outputFormat : kOutputFormats) {
        const std::string format = std::to_string(outputFormat.setting);
        for (const Case& kind : kinds) {
            const std::string project = std::string("30\r\n4\r\nChimie organique\r\n") + kind.individualized
                + "\r\n0\r\n" + format + "\r\n12\r\nX\r\n0\r\n";
            const std::string label = std::string(kind.name) + ", format " + format;
            const std::string extension(outputFormat.extension);
            std::vector<std::string> arguments = kind.key;
            arguments.push_back("Chimie.ini");

            prepareCase(project, extension);
            std::vector<std::string> oneThread = arguments;
            oneThread.insert(oneThread.begin(), { "--jobs", "1" });
            const ToolRun one = RunTool(oneThread);
            fs::current_path(m_folder.path());
            fs::remove_all("one");
            fs::rename("project", "one");

            prepareCase(project, extension);
            std::vector<std::string> eightThreads = arguments;
            eightThreads.insert(eightThreads.begin(), { "--jobs", "8" });
            const ToolRun eight = RunTool(eightThreads);

            EXPECT_EQ(eight.status, 1) << label;
            EXPECT_EQ(one.status, eight.status) << label;
            EXPECT_EQ(one.errors, eight.errors) << label;
            EXPECT_NE(one.errors.find("00000012" + extension + "\nErreur: "), std::string::npos) << label << ": " << one.errors;
            const auto oneFiles = FilesAndBytes(m_folder.path() / "one");
            const auto eightFiles = FilesAndBytes(".");
            EXPECT_EQ(oneFiles.size(), eightFiles.size()) << label;
            EXPECT_GE(eightFiles.size(), 15u) << label;
            for (const auto& [name, bytes] : oneFiles) {
                const auto other = eightFiles.find(name);
                EXPECT_TRUE(other != eightFiles.end() && other->second == bytes) << label << ": " << name;
            }
        }
    }
}
