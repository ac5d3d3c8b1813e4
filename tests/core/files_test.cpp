/*
 * Exercises reading, finding and atomically writing files against a real temporary directory that
 * each test gets for itself. Names go into the tested functions as Windows-1252 strings, while the
 * setup and the checks use filesystem paths directly, so a wrong name conversion cannot hide
 * itself. The write tests compare both the content and the complete directory listing, because a
 * leftover temporary is as much a failure as a damaged file. Cases that need a killed process, a
 * memory limit or reduced rights run in a forked child, which reports back through its exit code
 * or is killed by the parent.
 */
#include "core/files.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using namespace vox;

namespace {

// Owns one directory per test. Helpers that take a path bypass the code under test; at() builds
// the names that are handed to it.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // The random suffix keeps test processes running at the same time out of each other's
        // directories. If the name is taken all the same, create_directory returns false and the
        // test stops instead of using foreign files.
        root_ = fs::temp_directory_path() / ("vox_files_" + std::to_string(random()));
        ASSERT_TRUE(fs::create_directory(root_));
        // The slash at the end lets at() simply append a name. It also makes dir_ itself a
        // directory name with a trailing separator, which some cases use as bad input.
        dir_ = *fromFsPath(root_) + "/";
    }
    void TearDown() override {
        // The error code overloads keep cleanup from throwing. Owner rights come back first, since
        // a test that stopped early may have left the directory read-only and its entries could
        // then not be removed.
        std::error_code ec;
        fs::permissions(root_, fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }
    // A name inside the test directory (Windows-1252).
    std::string at(std::string_view name) const { return dir_ + std::string(name); }
    // The stream is a temporary, so it is flushed and closed at the end of the statement, and the
    // bytes are in the file before the code under test looks at it.
    static void put(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // A missing file reads as an empty string here. Where an empty file is expected, entries() has
    // to show that it exists.
    static std::string get(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Lists one level, with directories and links included, so comparing the whole set finds
    // unexpected extras as well as missing files.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(root_))
            names.insert(e.path().filename().string());
        return names;
    }

    // The same directory twice: as a path for the standard library, and below as a Windows-1252
    // name for the functions under test.
    fs::path root_;
    std::string dir_;
};

} // namespace

TEST_F(FilesTest, NamesAreWindows1252AndStoredAsUtf8) {
    fs::path p = toFsPath(at("Übung für Jörg.vwd"));
    // One byte per umlaut becomes two, for example Ü to C3 9C. The literal is split there because
    // the b of bung is also a hex digit.
    EXPECT_EQ(p.filename().string(), "\xC3\x9C"
                                     "bung f\xC3\xBCr J\xC3\xB6rg.vwd");
    EXPECT_EQ(fromFsPath(p), at("Übung für Jörg.vwd"));
    EXPECT_EQ(fromFsPath(fs::path("\xCE\xA9.vwd")), std::nullopt); // Omega
    EXPECT_EQ(fromFsPath(fs::path("bad\xFF.vwd")), std::nullopt);  // not UTF-8
}

TEST_F(FilesTest, FileExistsOnlyForReadableFiles) {
    put(toFsPath(at("Lektion ä.vwd")), "x");
    EXPECT_TRUE(FileExists(at("Lektion ä.vwd")));
    EXPECT_FALSE(FileExists(at("fehlt.vwd")));
    EXPECT_FALSE(FileExists(""));
    // A directory is refused both with its trailing separator and, on the next line, without it.
    EXPECT_FALSE(FileExists(dir_));
    EXPECT_FALSE(FileExists(dir_.substr(0, dir_.size() - 1)));
}

TEST_F(FilesTest, FindCaseInsensitiveMatchesAccentedNamesAndPrefersExact) {
    put(root_ / "VOXLERN.CFG", "1");
    put(toFsPath(at("ÜBUNG.VWD")), "2");
    EXPECT_EQ(findCaseInsensitive(root_, "voxlern.cfg"), root_ / "VOXLERN.CFG");
    EXPECT_EQ(findCaseInsensitive(root_, "übung.vwd"), toFsPath(at("ÜBUNG.VWD")));
    EXPECT_EQ(findCaseInsensitive(root_, "neu.vvb"), root_ / "neu.vvb");

    // Both spellings must exist side by side, so this part needs a file system that tells upper
    // from lower case.
    put(root_ / "a.txt", "lower");
    put(root_ / "A.TXT", "upper");
    EXPECT_EQ(findCaseInsensitive(root_, "A.TXT"), root_ / "A.TXT");
    EXPECT_EQ(findCaseInsensitive(root_, "a.txt"), root_ / "a.txt");
    // Neither exact: always the same of the two.
    EXPECT_EQ(findCaseInsensitive(root_, "A.txt"), root_ / "A.TXT");
    // A missing directory gives the plain name.
    EXPECT_EQ(findCaseInsensitive(root_ / "fehlt", "x.vwd"), root_ / "fehlt" / "x.vwd");
}

TEST_F(FilesTest, CurrentDirectoryEndsWithSeparator) {
    // The current directory belongs to the whole process, so it is kept here and set back at the
    // end for the tests that follow.
    std::string saved = currentDirectory();
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.back(), pathSeparator);
    ASSERT_TRUE(changeDirectory(dir_));
    // The system may report the directory with links resolved, hence canonical; appending an empty
    // part adds the trailing separator to the expected path.
    EXPECT_EQ(toFsPath(currentDirectory()), fs::canonical(root_) / "");
    EXPECT_FALSE(changeDirectory(at("fehlt")));
    EXPECT_FALSE(changeDirectory(""));
    EXPECT_TRUE(changeDirectory(saved));
    EXPECT_EQ(currentDirectory(), saved);
}

TEST_F(FilesTest, ReadFileKeepsEveryByteAndReportsErrors) {
    using namespace std::string_literals;
    // Ten bytes that text handling could spoil: a CR LF pair, a zero byte, FF, and 1A, which ends
    // a text-mode read on Windows. The s suffix keeps the length, as a plain C string would stop
    // at the zero.
    const std::string bytes = "a\r\nb\0c\xFF\x1A z"s;
    put(root_ / "data.bin", bytes);
    auto read = readFile(at("data.bin"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*read, bytes);

    put(root_ / "empty", "");
    ASSERT_TRUE(readFile(at("empty")).ok());
    EXPECT_EQ(*readFile(at("empty")), "");

    // Each bad name has two expected kinds, because the two readers classify a directory and a
    // FIFO differently: NotFound from readFile, Unreadable from readFileInto.
    struct Bad {
        const char* what;
        std::string name;
        ErrorKind kind, intoKind; // readFile, readFileInto
    };
    // Nobody writes to this FIFO, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo((root_ / "fifo").c_str(), 0600), 0);
    const Bad bads[] = {
        {"missing file", at("fehlt"), ErrorKind::NotFound, ErrorKind::NotFound},
        {"below a file", at("data.bin") + "/x", ErrorKind::NotFound, ErrorKind::NotFound},
        {"a directory", dir_, ErrorKind::NotFound, ErrorKind::Unreadable},
        {"a FIFO, not waited for", at("fifo"), ErrorKind::NotFound, ErrorKind::Unreadable},
        {"no name", std::string(), ErrorKind::NoName, ErrorKind::NoName}};
    for (const Bad& bad : bads) {
        auto r = readFile(bad.name);
        EXPECT_FALSE(r.ok()) << bad.what;
        EXPECT_EQ(r.errorKind(), bad.kind) << bad.what;
        EXPECT_EQ(r.error(), errorText(bad.kind, bad.name)) << bad.what;
    }
    // The limit of 3 is below the ten bytes in the file. The failure carries the file's name as
    // its detail.
    auto tooLarge = readFile(at("data.bin"), 3);
    EXPECT_EQ(tooLarge.errorKind(), ErrorKind::TooLarge);
    EXPECT_EQ(tooLarge.failure().detail, at("data.bin"));

    // Into a buffer kept from file to file: a shorter file leaves nothing of the longer.
    std::string buffer;
    ASSERT_TRUE(readFileInto(at("data.bin"), buffer).ok());
    EXPECT_EQ(buffer, bytes);
    ASSERT_TRUE(readFileInto(at("empty"), buffer).ok());
    EXPECT_EQ(buffer, "");
    EXPECT_EQ(readFileInto(at("data.bin"), buffer, 3).errorKind(), ErrorKind::TooLarge);
    for (const Bad& bad : bads) {
        // Filled anew for each case, so that the empty buffer checked below must come from the
        // failed call and not from the case before.
        buffer = "alt";
        Status into = readFileInto(bad.name, buffer);
        EXPECT_FALSE(into.ok()) << bad.what;
        EXPECT_EQ(into.errorKind(), bad.intoKind) << bad.what;
        EXPECT_EQ(buffer, "") << bad.what;
    }
}

TEST_F(FilesTest, AtomicWriteCreatesAndReplacesWithoutLeftovers) {
    ASSERT_TRUE(writeFileAtomic(at("neu.cfg"), "eins\r\n").ok());
    EXPECT_EQ(get(root_ / "neu.cfg"), "eins\r\n");
    ASSERT_TRUE(writeFileAtomic(at("neu.cfg"), "zwei").ok());
    EXPECT_EQ(get(root_ / "neu.cfg"), "zwei");
    // Empty content is a valid save: it truncates the old text and leaves an existing file of no
    // bytes.
    ASSERT_TRUE(writeFileAtomic(at("neu.cfg"), "").ok());
    EXPECT_EQ(get(root_ / "neu.cfg"), "");
    EXPECT_EQ(entries(), std::set<std::string>{"neu.cfg"});
}

TEST_F(FilesTest, SeveralFilesAreReplacedTogetherOrNotAtAll) {
    // B exists and A does not, so the joint write below covers replacing and creating in one call.
    ASSERT_TRUE(writeFileAtomic(at("B.vwd"), "alt").ok());
    ASSERT_TRUE(writeFilesAtomic({{at("A.vwd"), "eins"}, {at("B.vwd"), "zwei"}}).ok());
    EXPECT_EQ(get(root_ / "A.vwd"), "eins");
    EXPECT_EQ(get(root_ / "B.vwd"), "zwei");
    // A directory in the way of the last: nothing is replaced, no temporary is left.
    std::filesystem::create_directory(root_ / "C.vwd");
    // The bad target stands last on purpose. A writer that finished one file before looking at the
    // next would already have changed A and created D.
    const Status failed =
        writeFilesAtomic({{at("A.vwd"), "neu"}, {at("D.vwd"), "neu"}, {at("C.vwd"), "neu"}});
    EXPECT_EQ(failed.errorKind(), ErrorKind::NotAFile);
    EXPECT_EQ(failed.failure().detail, at("C.vwd"));
    EXPECT_EQ(get(root_ / "A.vwd"), "eins");
    EXPECT_EQ(entries(), (std::set<std::string>{"A.vwd", "B.vwd", "C.vwd"}));
    // A missing directory is reported and not created.
    EXPECT_EQ(writeFilesAtomic({{at("fehlt/E.vwd"), "x"}}).errorKind(), ErrorKind::CannotCreate);
}

TEST_F(FilesTest, AtomicWriteFailsCleanlyOnAMissingDirectoryOrADirectoryTarget) {
    EXPECT_EQ(writeFileAtomic(at("fehlt/neu.cfg"), "x").errorKind(), ErrorKind::CannotCreate);
    EXPECT_FALSE(fs::exists(root_ / "fehlt"));

    // Rename semantics alone could give various errors here; the kind and the message are pinned
    // to the directory itself being the target, and it must survive.
    fs::create_directory(root_ / "ordner");
    auto status = writeFileAtomic(at("ordner"), "x");
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.errorKind(), ErrorKind::NotAFile);
    EXPECT_EQ(status.error(), "Keine Datei: " + at("ordner"));
    EXPECT_TRUE(fs::is_directory(root_ / "ordner"));
    EXPECT_EQ(entries(), (std::set<std::string>{"ordner"}));
    EXPECT_EQ(writeFileAtomic("", "x").errorKind(), ErrorKind::NoName);
}

#ifndef _WIN32
TEST_F(FilesTest, AtomicWriteKeepsPermissionsOfTheReplacedFile) {
    put(root_ / "privat.cfg", "alt");
    // Mode 0640 differs from what a new file gets under the usual umask, so a replacement that
    // merely used the defaults would show.
    fs::permissions(root_ / "privat.cfg",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(writeFileAtomic(at("privat.cfg"), "neu").ok());
    EXPECT_EQ(get(root_ / "privat.cfg"), "neu");
    EXPECT_EQ(fs::status(root_ / "privat.cfg").permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // The umask is set to a known value because it decides the mode of a new file: 0666 without
    // the bits of 022 is 0644. It belongs to the process and is put back right after the write.
    mode_t old = ::umask(022);
    EXPECT_TRUE(writeFileAtomic(at("frisch.cfg"), "x").ok());
    ::umask(old);
    EXPECT_EQ(fs::status(root_ / "frisch.cfg").permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST_F(FilesTest, AtomicWriteReplacesTheFileBehindALink) {
    put(root_ / "echt.cfg", "alt");
    // The link target is relative and so resolves inside root_. Renaming a temporary over link.cfg
    // would turn the link into a regular file and leave echt.cfg with its old text.
    fs::create_symlink("echt.cfg", root_ / "link.cfg");
    ASSERT_TRUE(writeFileAtomic(at("link.cfg"), "neu").ok());
    EXPECT_TRUE(fs::is_symlink(root_ / "link.cfg"));
    EXPECT_EQ(get(root_ / "echt.cfg"), "neu");
}

// A write that fails half-way (here: the file size limit, as on a full disk)
// keeps the old file and leaves no temporary behind.
TEST_F(FilesTest, AtomicWriteKeepsTheOldFileWhenWritingFails) {
    put(root_ / "lektion.vwd", "alter Inhalt");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // 4096 bytes is far below the 100000 written later, so the write breaks off part of the way.
    // Just the soft limit is lowered, which lets the process raise it again without special
    // rights.
    small.rlim_cur = 4096;
    // By default SIGXFSZ would end the test program. Ignored, it leaves the write call to fail
    // with an error that the code can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    Status status = writeFileAtomic(at("lektion.vwd"), std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and handler are restored before any check, so a failure message is not itself subject
    // to the small limit.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(status.ok());
    EXPECT_EQ(get(root_ / "lektion.vwd"), "alter Inhalt");
    EXPECT_EQ(entries(), std::set<std::string>{"lektion.vwd"});
}

// An id no process has: a child that has ended and been reaped.
pid_t endedProcess() {
    // The child leaves by _exit, which skips exit handlers and does not flush copied output
    // buffers a second time. Waiting for it matters: until it is reaped, its id is still in use.
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Temporaries of saves that were killed go at the next save of that file; files of
// other names, of other targets, of running processes, links and directories stay.
TEST_F(FilesTest, AtomicWriteRemovesStaleTemporariesOfItsOwnNamingOnly) {
    const std::string dead = std::to_string(endedProcess());
    // The parent of the test program serves as a process that is running but is not this one.
    const std::string alive = std::to_string(::getppid());
    put(root_ / "lektion.vwd", "alt");
    // The naming is the target, then .~, process id, number and number, joined by hyphens. Names
    // that fit it and carry the dead id must go.
    const std::set<std::string> stale = {"lektion.vwd.~" + dead + "-123-0",
                                         "lektion.vwd.~" + dead + "-9876543-99"};
    const std::set<std::string> kept = {"lektion.vwd.~" + alive + "-123-0", // a save still running
                                        "lektion.vwd.~" + std::to_string(::getpid()) +
                                            "-1-0",                       // this process
                                        "andere.vwd.~" + dead + "-123-0", // another file's
                                        "lektion.vwd.~" + dead + "-123",  // not our naming
                                        "lektion.vwd.~" + dead + "-123-0x",
                                        "lektion.vwd.~" + dead + "--0",
                                        "lektion.vwd.~abc",
                                        "lektion.vwd.~",
                                        "lektion.vwd~" + dead + "-1-0",
                                        "lektion.vwd.~" + dead + "-5-0", // a link
                                        "lektion.vwd.~" + dead + "-6-0", // a directory
                                        "lektion.vwd.~99999999999999999-1-0"};
    for (const std::string& name : stale)
        put(root_ / name, "halb");
    // The names with -5-0 and -6-0 are left out here because they are created below as a link and
    // a directory.
    for (const std::string& name : kept)
        if (name.find("-5-0") == std::string::npos && name.find("-6-0") == std::string::npos)
            put(root_ / name, "fremd");
    fs::create_symlink("lektion.vwd", root_ / ("lektion.vwd.~" + dead + "-5-0"));
    fs::create_directory(root_ / ("lektion.vwd.~" + dead + "-6-0"));

    ASSERT_TRUE(writeFileAtomic(at("lektion.vwd"), "neu").ok());
    // Everything in kept must still be there, plus the target; none of the stale names may be.
    std::set<std::string> expected = kept;
    expected.insert("lektion.vwd");
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(get(root_ / "lektion.vwd"), "neu");
}

// A program reads a folder for killed saves once, at its first write there: what it
// found goes at the next save of each file; a save killed after that is cleared by the
// next program (another FileSystem object), so a batch of saves is not O(folder) each.
TEST_F(FilesTest, StaleTemporariesAreLookedForOncePerFolderAndProgram) {
    const std::string dead = std::to_string(endedProcess());
    for (const char* name : {"A.vwd", "B.vwd"})
        put(root_ / name, "alt");
    const std::string staleA = "A.vwd.~" + dead + "-1-0", staleB = "B.vwd.~" + dead + "-2-0";
    const std::string later = "A.vwd.~" + dead + "-3-0";
    put(root_ / staleA, "halb");
    put(root_ / staleB, "halb");
    // What was found in a folder is remembered in this object, so passing the same one to several
    // saves makes them count as one program.
    const FileSystem program;

    ASSERT_TRUE(writeFileAtomic(at("A.vwd"), "1", program).ok());
    // Saving A clears A's leftover; the one for B was seen too but waits until B is saved.
    EXPECT_EQ(entries(), (std::set<std::string>{"A.vwd", "B.vwd", staleB}));
    put(root_ / later, "halb");
    ASSERT_TRUE(writeFileAtomic(at("B.vwd"), "2", program).ok());
    ASSERT_TRUE(writeFileAtomic(at("A.vwd"), "3", program).ok());
    // The save of B removed staleB. The second save of A did not remove the later temporary, as
    // the folder had already been read when that appeared.
    EXPECT_EQ(entries(), (std::set<std::string>{"A.vwd", "B.vwd", later}));

    // A fresh object knows nothing of the folder, reads it again and so finds the remaining
    // leftover.
    ASSERT_TRUE(writeFileAtomic(at("A.vwd"), "4", FileSystem{}).ok());
    EXPECT_EQ(entries(), (std::set<std::string>{"A.vwd", "B.vwd"}));
    EXPECT_EQ(get(root_ / "A.vwd"), "4");
}

// Several files written together clear the killed saves of each of them, not only of
// the first, and still leave other files' temporaries alone.
TEST_F(FilesTest, WritingSeveralFilesRemovesTheStaleTemporariesOfEach) {
    const std::string dead = std::to_string(endedProcess());
    const std::set<std::string> stale = {"A-01.vwd.~" + dead + "-1-0", "A-02.vwd.~" + dead + "-2-0",
                                         "A-03.vwd.~" + dead + "-3-0"};
    // Its target is not among the files written, so it has to outlive the save although its
    // process is dead.
    const std::string other = "B.vwd.~" + dead + "-1-0";
    for (const std::string& name : stale)
        put(root_ / name, "halb");
    put(root_ / other, "fremd");

    ASSERT_TRUE(
        writeFilesAtomic({{at("A-01.vwd"), "1"}, {at("A-02.vwd"), "2"}, {at("A-03.vwd"), "3"}})
            .ok());
    EXPECT_EQ(entries(), (std::set<std::string>{"A-01.vwd", "A-02.vwd", "A-03.vwd", other}));
}

// Many names looked up in one reading of each folder find what one at a time finds:
// the exact name, else the smallest match regardless of case, else the name itself.
TEST_F(FilesTest, ManyNamesAreFoundAsOneAtATime) {
    for (const char* file : {"WORTE-01.VWD", "worte-01.vwd", "Worte-02.vwd", "WORTE-02.Vwd"})
        put(root_ / file, "x");
    fs::create_directory(root_ / "unter");
    put(root_ / "unter" / "LISTE.VWD", "x");
    // The list mixes exact spellings, matches in another case, names without a file, and two
    // folders, with requests for the same file under different spellings.
    const std::vector<std::string> names = {
        at("worte-01.vwd"),    at("WORTE-01.vwd"),    at("worte-02.VWD"), at("worte-03.vwd"),
        at("unter/liste.vwd"), at("unter/fehlt.vwd"), at("Worte-02.vwd")};
    std::vector<std::string> oneAtATime;
    for (const std::string& name : names)
        oneAtATime.push_back(existingName(name));
    // The single lookup is the yardstick for the joint one, including the order of results. The
    // two checks after it pin actual values, so that both being wrong in the same way would still
    // show.
    EXPECT_EQ(existingNames(names), oneAtATime);
    EXPECT_EQ(oneAtATime[2], at("WORTE-02.Vwd")) << "the smallest of two matches";
    EXPECT_EQ(oneAtATime[4], at("unter/LISTE.VWD"));
}

// Saves killed at random moments leave the old or the new file, never a mixed one,
// and the next save leaves no temporary behind.
TEST_F(FilesTest, KilledSavesLeaveAWholeFileAndNoTemporaryAfterTheNextSave) {
    // The contents differ in letter and in length, so a cut-off or mixed file equals neither of
    // them.
    const std::string a(300000, 'a'), b(200000, 'b');
    put(root_ / "lektion.vwd", a);
    const std::string name = at("lektion.vwd");
    // The fixed seed repeats the same delays on each run, though where a kill lands still depends
    // on scheduling.
    std::mt19937 random(7);
    for (int kill = 0; kill < 40; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves without end and leaves this loop by being killed, so it does not run
            // on into the rest of the test.
            for (int i = 0;; ++i)
                writeFileAtomic(name, i % 2 ? a : b);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(500, 5000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Read after the child has been reaped, so no save of its own can still be changing the
        // file.
        std::string now = get(root_ / "lektion.vwd");
        ASSERT_TRUE(now == a || now == b) << "size " << now.size();
    }
    ASSERT_TRUE(writeFileAtomic(name, "zuletzt").ok());
    EXPECT_EQ(entries(), std::set<std::string>{"lektion.vwd"});
}

// Under a memory limit a huge file is an error for the reader, not the end of the program.
TEST_F(FilesTest, ReadFileUnderAMemoryLimitFailsInsteadOfAborting) {
    fs::path huge = root_ / "riesig.syn";
    put(huge, "");
    // 200 MB is well above the 64 MB of headroom granted below, so the content cannot fit into
    // memory.
    fs::resize_file(huge, 200u * 1024u * 1024u); // sparse: costs no disk
    std::string name = at("riesig.syn");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 64 MB beyond what the process already maps.
        unsigned long pages = 0;
        // The first number in statm is the size of the address space in pages. It stays 0 where
        // that file cannot be read, and the child then exits with 3, which skips the test.
        std::ifstream("/proc/self/statm") >> pages;
        if (pages == 0) ::_exit(3);
        rlim_t bytes = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (64u << 20);
        // Set in the child alone, since lowering the hard limit as well could not be undone by an
        // ordinary process.
        rlimit limit{bytes, bytes};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(3);
        Result<std::string> read = readFile(name);
        ::_exit(read.ok() ? 1 : read.errorKind() != ErrorKind::OutOfMemory ? 2 : 0);
    }
    int wstatus = 0;
    ASSERT_EQ(::waitpid(child, &wstatus, 0), child);
    // An uncaught bad_alloc would end the child by a signal, and WIFEXITED is false then.
    ASSERT_TRUE(WIFEXITED(wstatus)) << "the reader aborted";
    if (WEXITSTATUS(wstatus) == 3) GTEST_SKIP() << "no memory limit possible";
    EXPECT_EQ(WEXITSTATUS(wstatus), 0) << "1: read anyway, 2: another error";
}

// Run in a child without root rights, so the directory's mode really applies.
TEST_F(FilesTest, AtomicWriteKeepsTheOldFileWhenTheDirectoryIsNotWritable) {
    put(root_ / "lektion.vwd", "alter Inhalt");
    // Mode 0555 takes away the right to create or rename entries, which an atomic replacement
    // needs even if the old file itself is writable.
    fs::permissions(root_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read |
                               fs::perms::others_exec);
    std::string name = at("lektion.vwd");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is changed first, because after giving up the root user the process may no
        // longer change it. Without this step root would write despite the mode.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        ::_exit(writeFileAtomic(name, "neuer Inhalt").ok() ? 1 : 0);
    }
    int wstatus = 0;
    ASSERT_EQ(::waitpid(child, &wstatus, 0), child);
    ASSERT_TRUE(WIFEXITED(wstatus));
    EXPECT_EQ(WEXITSTATUS(wstatus), 0) << "1: written anyway, 3: could not drop rights";
    // Full owner rights return before the checks; they look for the old text and for a temporary
    // left by the failed attempt.
    fs::permissions(root_, fs::perms::owner_all);
    EXPECT_EQ(get(root_ / "lektion.vwd"), "alter Inhalt");
    EXPECT_EQ(entries(), std::set<std::string>{"lektion.vwd"});
}
#endif
