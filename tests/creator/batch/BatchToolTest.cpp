/*
 * Runs ordalon-batch as a real process on the example project and checks its exit status, its
 * messages and the images it leaves. The fixture makes a fresh "project" the current folder before
 * a test, so the relative names here belong to that project, while the tool's two output streams
 * go to files one folder up. A test changes the project if it needs to, calls RunTool, then
 * compares whole sets of image names and whole message texts, so an extra file or line fails as
 * well as a missing one. Where the drawing itself matters, pixels of the BMP images are looked up
 * at the places that the engine's SheetLayout computes.
 */
#include "BatchToolFixture.h"

#include "creator/engine/SheetLayout.h"

#include "support/ScopedFontConfig.h"

namespace {

// The pixel (x, y) of a 724 x 1024 24-bit BMP is black.
bool BlackInBmp(const std::string& bytes, int x, int y)
{
    // A BMP stores its rows from the bottom up after 54 bytes of headers. A row takes 724 * 3 =
    // 2172 bytes, a multiple of 4, so no padding comes between rows. Pixel (0, 1023) is thus at
    // byte 54 and pixel (0, 0) at 54 + 1023 * 2172 = 2222010.
    const std::size_t offset = 54 + static_cast<std::size_t>(1023 - y) * 724 * 3 + static_cast<std::size_t>(x) * 3;
    // The size is tested first, for the last of the three colour bytes: a file too short to hold
    // the pixel counts as not black instead of being read past its end.
    return bytes.size() > offset + 2 && bytes[offset] == 0 && bytes[offset + 1] == 0 && bytes[offset + 2] == 0;
}

} // namespace

// The run draws two models and four copies, which is why the counter goes up to 6. The expected
// messages are compared unfiltered, so the progress lines must be the whole of standard error, in
// this order.
TEST_F(BatchToolTest, TheExampleGivesItsModelsAndOneCopyPerStudent)
{
    // Kept from before the run, to show afterwards that the tool did not rewrite the project file.
    const std::string project = ReadBytes("Chimie.ini");
    // The key stops after five entries on a sheet of 30 questions and leaves question 4 empty; the
    // generation takes both, and question 3 has two right answers.
    const ToolRun run = RunTool({ "--key", "A,B,CD,,D", "Chimie.ini" });
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(ImagesIn("."), (std::set<std::string> { "ChimieModèleVide.png", "ChimieModèleCorrigé.png", "1042.png",
                                 "1043.png", "1044.png", "1045.png" }));
    EXPECT_EQ(ReadBytes("Chimie.ini"), project);
    EXPECT_EQ(run.errors,
        "[1/6] ChimieModèleVide.png\n[2/6] ChimieModèleCorrigé.png\n[3/6] 1042.png\n[4/6] 1043.png\n[5/6] 1044.png\n"
        "[6/6] 1045.png\n");
}

// The language file, the students file, the font and the images all belong to the project's folder,
// wherever the tool is started from.
TEST_F(BatchToolTest, StartedElsewhereItWorksInTheProjectsFolder)
{
    // From the parent folder the default "../errors.txt" would fall outside the test's folder, so
    // the run below names its two output files in the current one.
    fs::current_path(m_folder.path());
    const ToolRun run = RunTool({ "project/Chimie.ini" }, "errors.txt", "output.txt");
    EXPECT_EQ(run.status, 0) << run.errors;
    // No key is given, so there is no correction model: one empty model and four copies. The check
    // after it shows that no image landed in the folder the tool was started from.
    EXPECT_EQ(ImagesIn("project"),
        (std::set<std::string> { "ChimieModèleVide.png", "1042.png", "1043.png", "1044.png", "1045.png" }));
    EXPECT_EQ(ImagesIn("."), std::set<std::string> {});
}

// The words are looked up one by one as fragments, so the help text may change around them but
// must keep each of them verbatim. The help goes to standard output, standard error stays empty,
// and no project file is needed.
TEST_F(BatchToolTest, HelpNamesEveryOptionAndWritesNothing)
{
    const ToolRun run = RunTool({ "--help" });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    for (const char* word : { "Usage: ordalon-batch [OPTION]... PROJECT.ini\n", "--pdf FILE", "--images", "--paper a4|letter",
             "--jobs N", "--language", "--key", "language.cfg", "EN",
             "A,C,BD,,E", "one per core", "byte for byte", "100 pixels per inch", "3, 6 or 12 dots", "US Letter",
             "written whole or not at all", "[3/40] 00000002.png", "exit status" })
        EXPECT_NE(run.output.find(word), std::string::npos) << word;
    EXPECT_EQ(ImagesIn("."), std::set<std::string> {});
}

TEST_F(BatchToolTest, TheKeyMarksTheCorrectionModelInTheChosenLanguage)
{
    // The sixth line, 0, gives BMP images, whose pixels can be read without a decoder; the seventh
    // asks for 2 numbered copies. The last, 2, is the student number mode that the layout below
    // must be given too.
    writeProject("30\r\n4\r\nChimie\r\n0\r\n0\r\n0\r\n2\r\nX\r\n2\r\n");
    const ToolRun run = RunTool({ "--language", "EN", "--key", "A,,CD", "../project/Chimie.ini" });
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(ImagesIn("."), (std::set<std::string> { "ChimieEmptyModel.bmp", "ChimieCorrectionModel.bmp",
                                 "00000001.bmp", "00000002.bmp" }));
    // These settings repeat the project's lines. If they differed, the layout could place the
    // boxes elsewhere and the test would look at the wrong pixels.
    SheetSettings settings;
    settings.m_nQuestionCount = 30;
    settings.m_strAnswerCount = "4";
    settings.m_nStudentNumberMode = 2;
    const SheetLayout layout(settings);
    const std::string empty = ReadBytes("ChimieEmptyModel.bmp");
    const std::string correction = ReadBytes("ChimieCorrectionModel.bmp");
    struct Box {
        int row, answer;
        bool marked;
    };
    // Rows and answers count from 0. The key "A,,CD" marks answer 0 of row 0 and answers 2 and 3
    // of row 2, and nothing in row 1; the unmarked boxes listed show that the marks stay where the
    // key puts them.
    for (const Box b : { Box { 0, 0, true }, { 0, 1, false }, { 1, 0, false }, { 2, 2, true }, { 2, 3, true }, { 2, 1, false } }) {
        const PixelRect box = layout.answerBox(0, b.row, b.answer);
        // The point lies 3 pixels in from the box's corner, past its outline: it is black when the
        // box is filled, and the same point of the empty model must not be.
        EXPECT_EQ(BlackInBmp(correction, box.x1 + 3, box.y1 + 3), b.marked) << b.row << ", " << b.answer;
        EXPECT_FALSE(BlackInBmp(empty, box.x1 + 3, box.y1 + 3)) << b.row << ", " << b.answer;
    }
}

// A converted copy is encoded from the sheet itself: a read-only BMP of its name left from an
// earlier run is neither converted as if it were this run's sheet, nor deleted.
TEST_F(BatchToolTest, AnOlderBmpOfACopysNameIsNeitherConvertedNorTouched)
{
    // The example's own project is kept because the next line writes an older exam over it. That
    // exam has individualized copies in BMP, so its run leaves a 1043.bmp beside the students'
    // other sheets.
    const std::string project = ReadBytes("Chimie.ini");
    writeProject("30\r\n4\r\nAncien examen\r\n1\r\n0\r\n0\r\n0\r\nX\r\n0\r\n");
    ASSERT_EQ(RunTool({ "Chimie.ini" }).status, 0);
    const std::string olderSheet = ReadBytes("1043.bmp");
    // Read-only keeps a run from writing into the file but not from deleting it, which depends on
    // the folder's permissions; the bytes are therefore compared after the run.
    fs::permissions("1043.bmp", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    writeProject(project);

    const ToolRun run = RunTool({ "Chimie.ini" });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "[1/5] ChimieModèleVide.png\n[2/5] 1042.png\n[3/5] 1043.png\n[4/5] 1044.png\n[5/5] 1045.png\n");
    EXPECT_TRUE(ReadBytes("1043.bmp") == olderSheet);
    // Read before prepareProject deletes the folder. The run in the fresh folder, which has no
    // 1043.bmp, then gives the reference for these bytes.
    const std::string copy = ReadBytes("1043.png");
    prepareProject();
    ASSERT_EQ(RunTool({ "Chimie.ini" }).status, 0);
    EXPECT_TRUE(ReadBytes("1043.png") == copy) << "the copy is the one a folder without the older BMP gets";
}

TEST_F(BatchToolTest, FailuresGiveAClearMessageAndAFailingStatus)
{
    // Without it the missing "times.ttf" would be replaced by the system's Times New Roman.
    const ScopedFontConfig noSystemFonts;
    // `prepare` is a plain function pointer, so the lambdas of the table can capture nothing; it
    // runs with the fresh project as the current folder. `message` is the whole of standard error
    // once fontconfig's lines are taken out.
    struct Case {
        const char* name;
        void (*prepare)();
        std::vector<std::string> arguments;
        std::string message;
        int status;
    };
    // Status 1 goes with a run that fails on its project, files or key, status 2 with a command
    // line that is refused. The messages follow language.cfg and turn English when it is removed.
    // Thirty commas make 31 entries, one more than the sheet's 30 questions. The unwritable folder
    // loses the write right of its owner and of the others, because the tool runs as the caller
    // or, when root runs the tests, as an unprivileged user.
    const Case cases[] = {
        { "bad project file", [] { WriteBytes("Chimie.ini", "abc\r\n4\r\nT\r\n1\r\n0\r\n4\r\n0\r\nM\r\n0\r\n"); },
            { "Chimie.ini" },
            "Erreur: Le fichier de projet Chimie.ini est inutilisable : ces lignes manquent ou ne sont pas des "
            "nombres : 1.\n",
            1 },
        { "missing project file", [] {}, { "Absent.ini" },
            "Erreur: Impossible d'ouvrir le fichier de configuration Absent.ini\n", 1 },
        { "missing students file", [] { fs::remove("étudiants.txt"); }, { "Chimie.ini" },
            "[1/1] ChimieModèleVide.png\nErreur: Impossible de charger le fichier d'étudiants. Seuls le modèle vide "
            "et l'éventuel modèle corrigé ont été créés. (fichier cherché : étudiants.txt)\n",
            1 },
        { "a project name its files cannot hold", [] { fs::copy_file("Chimie.ini", "考试.ini"); }, { "考试.ini" },
            "Erreur: Le nom du projet contient des lettres que les noms de ses fichiers ne peuvent pas garder (U+8003, "
            "U+8BD5) : tapez un nom sans ces lettres.\n",
            1 },
        { "missing font", [] { fs::remove("times.ttf"); }, { "Chimie.ini" }, "Erreur: Impossible d'ouvrir Times.ttf\n",
            1 },
        { "key letter the sheet lacks", [] {}, { "--key", "A,E", "Chimie.ini" },
            "Erreur: La clé donne à la question 2 la réponse \"E\", que la feuille n'a pas (réponses : A-D).\n", 1 },
        { "key longer than the sheet", [] {}, { "--key", std::string(30, ',') , "Chimie.ini" },
            "Erreur: La clé donne 31 questions, mais la feuille n'en a que 30.\n", 1 },
        { "unwritable folder", [] { fs::permissions(".", fs::perms::owner_write | fs::perms::others_write, fs::perm_options::remove); },
            { "Chimie.ini" },
            "Erreur: 5 fichiers n'ont pas été écrits (ChimieModèleVide.png, 1042.png, 1043.png, 1044.png, 1045.png) : le "
            "dossier ou le fichier est en lecture seule.\n",
            1 },
        { "no language file: English, and its students file", [] { fs::remove("language.cfg"); }, { "Chimie.ini" },
            "[1/1] ChimieEmptyModel.png\nError: Unable to load the students file. Only the empty model and the "
            "possible correction model have been created (file looked for: students.txt)\n",
            1 },
        { "more questions than the sheet holds",
            [] { WriteBytes("Chimie.ini", "150\r\n4\r\nT\r\n0\r\n0\r\n4\r\n0\r\nM\r\n2\r\n"); }, { "Chimie.ini" },
            "Erreur: Le nombre de questions doit être compris entre 2 et 100.\n", 1 },
        { "no project named", [] {}, { "--key", "A" }, "ordalon-batch: No project file is given.\nTry ordalon-batch --help.\n", 2 },
        { "no thread", [] {}, { "--jobs", "0", "Chimie.ini" },
            "ordalon-batch: --jobs needs a whole number of at least 1, not \"0\".\nTry ordalon-batch --help.\n", 2 },
        { "threads not a number", [] {}, { "--jobs", "4x", "Chimie.ini" },
            "ordalon-batch: --jobs needs a whole number of at least 1, not \"4x\".\nTry ordalon-batch --help.\n", 2 },
        { "unknown paper", [] {}, { "--pdf", "a.pdf", "--paper", "a3", "Chimie.ini" },
            "ordalon-batch: The paper must be a4 or letter, not \"a3\".\nTry ordalon-batch --help.\n", 2 },
        { "images without a PDF", [] {}, { "--images", "Chimie.ini" },
            "ordalon-batch: --images and --paper go with --pdf FILE.\nTry ordalon-batch --help.\n", 2 },
        { "a folder for the PDF", [] {}, { "--pdf", "sheets/", "Chimie.ini" },
            "ordalon-batch: --pdf needs a file name, not a folder: sheets/\nTry ordalon-batch --help.\n", 2 },
        { "the project file for the PDF", [] {}, { "--pdf", "./Chimie.ini", "Chimie.ini" },
            "ordalon-batch: --pdf would write over the project file Chimie.ini.\nTry ordalon-batch --help.\n", 2 },
    };
    for (const Case& c : cases) {
        prepareProject();
        c.prepare();
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.name;
        EXPECT_EQ(WithoutLibraryLines(run.errors), c.message) << c.name;
        // Gives the owner back the rights that the unwritable folder case took away; without them
        // prepareProject could not empty the folder for the next case.
        fs::permissions(".", fs::perms::owner_all, fs::perm_options::add);
    }
}
