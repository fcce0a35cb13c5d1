// Times the till as a cashier meets it, from outside the process: from the start of the program
// to the login window mapped, painted and idle, then from the Return after the password to the
// sales screen mapped, painted and idle, with the resident memory of the sales screen.
//
// It runs on an X server of its own choosing (an Xvfb), watches the top-level windows the till
// maps, the drawing on them (the DAMAGE extension) and the processor time of the till's threads,
// and types as the cashier does (the XTEST extension). Each run starts the till on a fresh copy
// of an application folder, so one run's cashier log-in or settings never reach the next.
//
// Usage: till_start_watch --display :NN --app PROGRAM --home FOLDER [--runs N] [--password TEXT]
//                         [--quiet MS] [--burst MS] [--log FILE] [--verbose 1] [--vs PROGRAM_B]
//                         [--login-only 1]
//
// With --login-only the runs end at the login's idle: a program with no sales screen (the plain
// Qt program of bench/plain_login.cpp) can then be timed against the till.
//
// The figures: "mapped" is the map of the window; "painted" the last drawing of the first burst
// of drawing on the till's windows after that map (drawing that stops for --burst ms, 30 by
// default; a window the till opens over the watched one at once may be all that is drawn);
// "idle" the start of the first --quiet ms (200 by default) after the paint in which the till's
// threads used less than a tenth of the time (its timers keep it a little busy for good), or its
// last drawing if later. A window the till maps over the watched one before it is idle (the
// table plan over the sales screen) is named with the time of its map.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const LoginTitle = "Kasiyer Şifresi";
const char* const SalesTitle = "Kelvora Zentoria";
constexpr int DamageNotify = 0;
constexpr int DamageReportRawRectangles = 0;
constexpr auto WindowTimeout = std::chrono::seconds(30);

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The two extensions are loaded by their run-time names: their development headers are not
// part of a till's build machine, and five functions are all this program needs of them.
class Extensions {
public:
    Extensions()
    {
        m_damage = dlopen("libXdamage.so.1", RTLD_NOW);
        m_test = dlopen("libXtst.so.6", RTLD_NOW);
        if (!m_damage || !m_test)
            throw std::runtime_error("libXdamage.so.1 and libXtst.so.6 are needed");
        load(m_damage, "XDamageQueryExtension", QueryDamage);
        load(m_damage, "XDamageCreate", CreateDamage);
        load(m_test, "XTestFakeKeyEvent", FakeKey);
    }
    ~Extensions()
    {
        dlclose(m_damage);
        dlclose(m_test);
    }
    Extensions(const Extensions&) = delete;
    Extensions& operator=(const Extensions&) = delete;

    Bool (*QueryDamage)(Display*, int*, int*) = nullptr;
    unsigned long (*CreateDamage)(Display*, Drawable, int) = nullptr;
    int (*FakeKey)(Display*, unsigned int, Bool, unsigned long) = nullptr;

private:
    template <typename F> static void load(void* library, const char* name, F& function)
    {
        function = reinterpret_cast<F>(dlsym(library, name));
        if (!function)
            throw std::runtime_error(std::string("missing ") + name);
    }

    void* m_damage = nullptr;
    void* m_test = nullptr;
};

// The processor time of all threads of a process, in nanoseconds.
std::optional<unsigned long long> ProcessRunTime(pid_t pid)
{
    const std::string taskDir = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(taskDir.c_str());
    if (!dir)
        return std::nullopt;
    unsigned long long total = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(taskDir + "/" + entry->d_name + "/schedstat");
        unsigned long long ns = 0;
        if (stat >> ns)
            total += ns;
    }
    closedir(dir);
    return total;
}

// The minor and major page faults of a process so far (its threads', not its children's).
long PageFaults(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    // The command name in parentheses may hold spaces: the fields are counted after it.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long minor = 0, major = 0;
    for (int i = 3; i <= 12 && fields >> field; ++i) {
        if (i == 10)
            minor = std::atol(field.c_str());
        if (i == 12)
            major = std::atol(field.c_str());
    }
    return minor + major;
}

// The processor time of the process's main thread, in nanoseconds: the critical path of a
// start, apart from what it waits for.
unsigned long long MainThreadRunTime(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/schedstat");
    unsigned long long ns = 0;
    stat >> ns;
    return ns;
}

// A line of /proc/PID/status in kB ("VmRSS", "VmHWM").
long StatusKilobytes(pid_t pid, const std::string& key)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    }
    return -1;
}

std::string LoadAverage()
{
    std::ifstream loadavg("/proc/loadavg");
    std::string one, five, fifteen;
    loadavg >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// What was seen of one window from a moment on: its map, its drawing and the till's processor
// time, each as milliseconds after that moment.
struct WindowTimes {
    double mapped = -1;
    double painted = -1;
    double idle = -1;
    // The last top-level window the till mapped from this one's map on (a window it opens
    // over the first, as the table plan over the sales screen).
    double lastMapped = -1;
    std::string lastTitle;
    // Processor time of the till's threads from `from` to idle: on a loaded machine a steadier
    // comparison than the wall clock.
    double cpu = -1;
    // The processor time of the main thread alone up to the paint (read a burst after it).
    double mainCpu = -1;
    // Page faults from `from` to idle.
    double faults = -1;
};

struct Options {
    std::string display;
    std::string app;
    // A second program timed in turn with the first (A B A B ...), with the ratio B/A pair by
    // pair: a comparison that holds while the machine's load drifts.
    std::string versus;
    fs::path home;
    int runs = 7;
    std::string password = "1234";
    std::chrono::milliseconds quiet {200};
    std::chrono::milliseconds burst {30};
    std::string log = "/dev/null";
    bool verbose = false;
    bool loginOnly = false;
};

// The till's processor time over the last quiet time. The sales screen's timers keep it a little
// busy for good (about 1 % of a processor), so idle is less than a tenth of the quiet time spent.
class BusyWindow {
public:
    explicit BusyWindow(const Options& options)
        : m_quiet(options.quiet)
        , m_limitNs(static_cast<unsigned long long>(std::chrono::nanoseconds(options.quiet).count() / 10))
    {
    }

    void add(Clock::time_point now, unsigned long long runTimeNs)
    {
        m_samples.push_back({now, runTimeNs});
        while (m_samples.size() > 2 && now - m_samples[1].first >= m_quiet)
            m_samples.pop_front();
    }

    // True when the samples cover the quiet time after `from` and it was spent idle.
    bool quietSince(Clock::time_point now, Clock::time_point from) const
    {
        if (m_samples.empty() || now - m_samples.front().first < m_quiet || m_samples.front().first < from)
            return false;
        return m_samples.back().second - m_samples.front().second < m_limitNs;
    }

    // The processor time at the start of the quiet time.
    unsigned long long quietStartRunTime() const { return m_samples.front().second; }

private:
    Clock::duration m_quiet;
    unsigned long long m_limitNs;
    std::deque<std::pair<Clock::time_point, unsigned long long>> m_samples;
};

class Watcher {
public:
    Watcher(const Options& options, Extensions& x)
        : m_options(options)
        , m_x(x)
    {
        m_display = XOpenDisplay(options.display.c_str());
        if (!m_display)
            throw std::runtime_error("cannot open display " + options.display);
        int errorBase = 0;
        if (!m_x.QueryDamage(m_display, &m_damageEvent, &errorBase))
            throw std::runtime_error("the X server has no DAMAGE extension");
        // Drawing is watched from a window's creation: its first paint may come before this
        // program has read the map.
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        m_utf8 = XInternAtom(m_display, "UTF8_STRING", False);
        m_netWmName = XInternAtom(m_display, "_NET_WM_NAME", False);
        XSync(m_display, False);
    }
    ~Watcher() { XCloseDisplay(m_display); }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    void start(const std::string& app, const fs::path& home, const fs::path& runtimeDir)
    {
        m_windows.clear();
        drain();
        m_start = Clock::now();
        m_pid = fork();
        if (m_pid < 0)
            throw std::runtime_error("fork failed");
        if (m_pid == 0) {
            setenv("DISPLAY", m_options.display.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            setenv("ZENTORIA_HOME", home.c_str(), 1);
            setenv("ZENTORIA_RUNTIME_DIR", runtimeDir.c_str(), 1);
            const int out = open(m_options.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (out >= 0) {
                dup2(out, 1);
                dup2(out, 2);
            }
            execl(app.c_str(), app.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }

    // Waits for the window with this title and times it from `from`.
    WindowTimes watch(const char* title, Clock::time_point from)
    {
        WindowTimes times;
        const Clock::time_point deadline = Clock::now() + WindowTimeout;
        Window target = 0;
        std::optional<Clock::time_point> lastDamage;
        Clock::time_point lastDrawing = from;
        bool painted = false;
        BusyWindow busy(m_options);
        const unsigned long long cpuFrom = from == m_start ? 0 : ProcessRunTime(m_pid).value_or(0);
        const long faultsFrom = from == m_start ? 0 : PageFaults(m_pid);
        const unsigned long long mainFrom = from == m_start ? 0 : MainThreadRunTime(m_pid);
        unsigned long long mainAtPaint = 0;
        while (Clock::now() < deadline) {
            waitForEvents(std::chrono::milliseconds(1));
            const Clock::time_point now = Clock::now();
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type == CreateNotify) {
                    watchDrawing(event.xcreatewindow.window);
                } else if (event.type == MapNotify) {
                    const Window window = event.xmap.window;
                    watchDrawing(window);
                    const std::string name = windowTitle(window);
                    if (m_options.verbose)
                        std::fprintf(stderr, "%8.1f map %lx \"%s\"\n", Milliseconds(now - from), window, name.c_str());
                    if (!target && name == title) {
                        target = window;
                        times.mapped = Milliseconds(now - from);
                    }
                    if (target) {
                        times.lastMapped = Milliseconds(now - from);
                        times.lastTitle = name;
                    }
                } else if (event.type == m_damageEvent + DamageNotify) {
                    if (m_options.verbose)
                        std::fprintf(stderr, "%8.1f damage %lx\n", Milliseconds(now - from), damagedDrawable(event));
                    if (target && !painted)
                        lastDamage = now;
                    lastDrawing = now;
                }
            }
            const auto runTime = ProcessRunTime(m_pid);
            if (!runTime)
                throw std::runtime_error("the till ended before its window was idle");
            busy.add(now, *runTime);
            if (!target)
                continue;
            if (lastDamage && !painted && now - *lastDamage >= m_options.burst) {
                painted = true;
                mainAtPaint = MainThreadRunTime(m_pid);
                times.painted = Milliseconds(*lastDamage - from);
            }
            if (painted && busy.quietSince(now, from)) {
                times.idle = Milliseconds(std::max(now - m_options.quiet, lastDrawing) - from);
                times.cpu = double(busy.quietStartRunTime() - cpuFrom) / 1e6;
                times.faults = double(PageFaults(m_pid) - faultsFrom);
                times.mainCpu = double(mainAtPaint - mainFrom) / 1e6;
                return times;
            }
        }
        throw std::runtime_error(std::string("no idle window titled ") + title);
    }

    // Waits until the till is idle.
    void settle()
    {
        const Clock::time_point deadline = Clock::now() + WindowTimeout;
        const Clock::time_point from = Clock::now();
        BusyWindow busy(m_options);
        while (Clock::now() < deadline) {
            waitForEvents(std::chrono::milliseconds(1));
            drainPending();
            const Clock::time_point now = Clock::now();
            const auto runTime = ProcessRunTime(m_pid);
            if (!runTime)
                throw std::runtime_error("the till ended while it was typed into");
            busy.add(now, *runTime);
            if (busy.quietSince(now, from))
                return;
        }
        throw std::runtime_error("the till did not settle");
    }

    Clock::time_point started() const { return m_start; }
    pid_t pid() const { return m_pid; }

    void type(const std::string& text)
    {
        for (const char c : text) {
            const KeySym sym = XStringToKeysym(std::string(1, c).c_str());
            key(sym);
        }
        XSync(m_display, False);
    }

    // Presses Return and returns the moment it reached the X server.
    Clock::time_point pressReturn()
    {
        const unsigned int code = XKeysymToKeycode(m_display, XK_Return);
        m_x.FakeKey(m_display, code, True, CurrentTime);
        XSync(m_display, False);
        const Clock::time_point pressed = Clock::now();
        m_x.FakeKey(m_display, code, False, CurrentTime);
        XFlush(m_display);
        return pressed;
    }

    void stop()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    void key(KeySym sym)
    {
        const unsigned int code = XKeysymToKeycode(m_display, sym);
        m_x.FakeKey(m_display, code, True, CurrentTime);
        m_x.FakeKey(m_display, code, False, CurrentTime);
    }

    void waitForEvents(std::chrono::milliseconds timeout)
    {
        XFlush(m_display);
        if (XPending(m_display))
            return;
        const int fd = ConnectionNumber(m_display);
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        timeval tv {0, static_cast<suseconds_t>(std::chrono::microseconds(timeout).count())};
        select(fd + 1, &set, nullptr, nullptr, &tv);
    }

    void drain()
    {
        XSync(m_display, False);
        drainPending();
    }

    void drainPending()
    {
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == CreateNotify)
                watchDrawing(event.xcreatewindow.window);
        }
    }

    void watchDrawing(Window window)
    {
        if (m_windows.insert({window, true}).second)
            m_x.CreateDamage(m_display, window, DamageReportRawRectangles);
    }

    // The drawable of a DamageNotify event: the field after the common header of every event.
    static Drawable damagedDrawable(const XEvent& event) { return event.xany.window; }

    std::string windowTitle(Window window)
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::string title;
        if (XGetWindowProperty(m_display, window, m_netWmName, 0, 1024, False, m_utf8, &type, &format, &count, &after,
                               &data)
                == Success
            && data) {
            title.assign(reinterpret_cast<const char*>(data), count);
            XFree(data);
        }
        return title;
    }

    const Options& m_options;
    Extensions& m_x;
    Display* m_display = nullptr;
    int m_damageEvent = 0;
    Atom m_utf8 = 0;
    Atom m_netWmName = 0;
    std::map<Window, bool> m_windows;
    Clock::time_point m_start;
    pid_t m_pid = -1;
};

// The settings files name the folder they were made in (the database, the pictures): the copy's
// name them in the copy.
void PointSettingsAt(const fs::path& original, const fs::path& copy)
{
    const std::string from = fs::absolute(original).lexically_normal().string();
    const std::string to = copy.string();
    for (const fs::directory_entry& entry : fs::directory_iterator(copy)) {
        if (entry.path().extension() != ".ini")
            continue;
        std::stringstream text;
        text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        std::string content = text.str();
        for (size_t at = content.find(from); at != std::string::npos; at = content.find(from, at + to.size()))
            content.replace(at, from.size(), to);
        std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << content;
    }
}

struct Run {
    WindowTimes login;
    WindowTimes sales;
    long rssKb = -1;
    long peakKb = -1;
};

Run OneRun(Watcher& watcher, const Options& options, const std::string& app, const fs::path& work)
{
    const fs::path home = work / "home";
    const fs::path runtime = work / "runtime";
    fs::remove_all(work);
    fs::create_directories(runtime);
    fs::copy(options.home, home, fs::copy_options::recursive);
    PointSettingsAt(options.home, home);
    // On the disk before the till starts, as a till's own folder is: left in the page cache, the
    // copy was written out by the till's first wait for the disk (closing the database to open
    // it again as the sales screen is made), 100 ms of a large catalogue's copy timed as the till's.
    ::sync();

    Run run;
    watcher.start(app, home, runtime);
    try {
        run.login = watcher.watch(LoginTitle, watcher.started());
        if (options.loginOnly) {
            watcher.stop();
            return run;
        }
        watcher.type(options.password);
        watcher.settle();
        run.sales = watcher.watch(SalesTitle, watcher.pressReturn());
        run.rssKb = StatusKilobytes(watcher.pid(), "VmRSS");
        run.peakKb = StatusKilobytes(watcher.pid(), "VmHWM");
    } catch (...) {
        watcher.stop();
        throw;
    }
    watcher.stop();
    return run;
}

std::string Spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    char text[128];
    std::snprintf(text, sizeof text, "median %7.2f  min %7.2f  max %7.2f", median, values.front(), values.back());
    return text;
}

Options ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--display")
            options.display = value;
        else if (name == "--app")
            options.app = value;
        else if (name == "--vs")
            options.versus = value;
        else if (name == "--home")
            options.home = value;
        else if (name == "--runs")
            options.runs = std::max(1, std::atoi(value));
        else if (name == "--password")
            options.password = value;
        else if (name == "--quiet")
            options.quiet = std::chrono::milliseconds(std::atoi(value));
        else if (name == "--burst")
            options.burst = std::chrono::milliseconds(std::atoi(value));
        else if (name == "--verbose")
            options.verbose = std::atoi(value) != 0;
        else if (name == "--log")
            options.log = value;
        else if (name == "--login-only")
            options.loginOnly = std::atoi(value) != 0;
        else
            throw std::runtime_error("unknown option " + name);
    }
    if (options.display.empty() || options.app.empty() || options.home.empty())
        throw std::runtime_error(
            "usage: till_start_watch --display :NN --app PROGRAM --home FOLDER [--runs N] "
            "[--password TEXT] [--quiet MS] [--burst MS] [--log FILE] [--verbose 1] [--vs PROGRAM_B] "
            "[--login-only 1]");
    return options;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const Options options = ParseOptions(argc, argv);
        Extensions extensions;
        Watcher watcher(options, extensions);
        const fs::path work = fs::temp_directory_path() / ("till_start_watch." + std::to_string(getpid()));
        std::printf("load before: %s\n", LoadAverage().c_str());
        std::vector<std::string> programs = {options.app};
        if (!options.versus.empty())
            programs.push_back(options.versus);
        std::vector<std::vector<Run>> runs(programs.size());
        // One round first that is not counted: it brings the programs and their libraries into memory.
        for (int i = 0; i <= options.runs; ++i) {
            for (size_t p = 0; p < programs.size(); ++p) {
                const Run run = OneRun(watcher, options, programs[p], work);
                std::printf("run %d%c%s: login mapped %.1f painted %.1f idle %.1f | sales mapped %.1f painted %.1f "
                            "idle %.1f (last map %.1f: %s) | RSS %ld kB peak %ld kB\n",
                            i, p == 0 ? 'A' : 'B', i == 0 ? " (warm-up)" : "", run.login.mapped, run.login.painted,
                            run.login.idle, run.sales.mapped, run.sales.painted, run.sales.idle, run.sales.lastMapped,
                            run.sales.lastTitle.c_str(), run.rssKb, run.peakKb);
                std::fflush(stdout);
                if (i > 0)
                    runs[p].push_back(run);
            }
        }
        fs::remove_all(work);
        std::printf("load after:  %s\n", LoadAverage().c_str());
        const std::pair<const char*, double (*)(const Run&)> figures[] = {
            {"start -> login mapped  ", [](const Run& r) { return r.login.mapped; }},
            {"start -> login painted ", [](const Run& r) { return r.login.painted; }},
            {"start -> login idle    ", [](const Run& r) { return r.login.idle; }},
            {"  processor time       ", [](const Run& r) { return r.login.cpu; }},
            {"  main thread, painted ", [](const Run& r) { return r.login.mainCpu; }},
            {"  page faults          ", [](const Run& r) { return r.login.faults; }},
            {"Return -> sales mapped ", [](const Run& r) { return r.sales.mapped; }},
            {"Return -> sales painted", [](const Run& r) { return r.sales.painted; }},
            {"Return -> sales idle   ", [](const Run& r) { return r.sales.idle; }},
            {"  processor time       ", [](const Run& r) { return r.sales.cpu; }},
            {"  main thread, painted ", [](const Run& r) { return r.sales.mainCpu; }},
            {"  page faults          ", [](const Run& r) { return r.sales.faults; }},
            {"sales RSS MB           ", [](const Run& r) { return double(r.rssKb) / 1024; }},
        };
        // The login's six figures only, when the runs ended there.
        const size_t shown = options.loginOnly ? 6 : std::size(figures);
        for (size_t p = 0; p < programs.size(); ++p) {
            std::printf("%s: %zu runs, milliseconds\n", programs[p].c_str(), runs[p].size());
            for (size_t f = 0; f < shown; ++f) {
                const auto& [name, field] = figures[f];
                std::vector<double> values;
                for (const Run& run : runs[p])
                    values.push_back(field(run));
                std::printf("%s %s\n", name, Spread(values).c_str());
            }
        }
        if (programs.size() == 2) {
            std::printf("B/A pair by pair\n");
            for (size_t f = 0; f < shown; ++f) {
                const auto& [name, field] = figures[f];
                std::vector<double> ratios;
                for (size_t i = 0; i < runs[0].size(); ++i)
                    ratios.push_back(field(runs[1][i]) / field(runs[0][i]));
                std::printf("%s %s\n", name, Spread(ratios).c_str());
            }
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "till_start_watch: %s\n", e.what());
        return 1;
    }
}
