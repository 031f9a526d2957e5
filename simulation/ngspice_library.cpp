#include "simulation/ngspice_library.h"

#include <dlfcn.h>
#include <ngspice/sharedspice.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

struct TNgspiceLibrary::TApi {
    decltype(&ngSpice_Init) init = nullptr;
    decltype(&ngSpice_Command) command = nullptr;
    decltype(&ngSpice_Circ) circuit = nullptr;
    decltype(&ngGet_Vec_Info) vector = nullptr;
    decltype(&ngSpice_running) running = nullptr;
};

namespace {

template <class Function>
bool Resolve(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

// ngspice prefixes each line with the stream it meant: "stdout ..." or "stderr ...".
constexpr std::string_view kErrorStream = "stderr ";

// Its error stream carries notes and warnings too (gmin stepping and the
// like). A line with one of these words means that a netlist was not taken
// or a run not finished; it and the few lines after it tell why.
std::string Failure(const std::vector<std::string>& lines) {
    std::size_t first = 0;
    while (first < lines.size() && lines[first].find("rror") == std::string::npos &&
           lines[first].find("too small") == std::string::npos && lines[first].find("abort") == std::string::npos)
        ++first;
    std::string text;
    for (std::size_t k = first; k < lines.size() && k < first + 4; ++k) {
        if (!text.empty()) text += "; ";
        text += lines[k];
    }
    return text;
}

}  // namespace

std::string NgspiceLibraryPath() {
    const char* path = std::getenv("QUENLOR_NGSPICE_LIBRARY");
    return path && *path ? path : "libngspice.so.0";
}

TNgspiceLibrary::TNgspiceLibrary(const std::string& path) {
    const std::string missing = "circuit simulation needs ngspice: " + path;
    // Never closed: ngspice keeps threads and global state that do not survive an unload.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error_ = missing + " not found (Debian: apt install libngspice0)";
        return;
    }
    auto api = std::make_unique<TApi>();
    if (!Resolve(handle, "ngSpice_Init", api->init) || !Resolve(handle, "ngSpice_Command", api->command) ||
        !Resolve(handle, "ngSpice_Circ", api->circuit) || !Resolve(handle, "ngGet_Vec_Info", api->vector) || !Resolve(handle, "ngSpice_running", api->running)) {
        error_ = missing + " is not the ngspice shared library (it lacks the ngSpice_* functions)";
        return;
    }
    if (api->init(&OnOutput, &OnStatus, &OnExit, nullptr, nullptr, &OnBackground, this) != 0) {
        error_ = missing + " did not start";
        return;
    }
    api_ = std::move(api);
    TakeErrors();  // complaints of its start-up files concern no run
}

TNgspiceLibrary::~TNgspiceLibrary() = default;

int TNgspiceLibrary::OnOutput(char* text, int, void* self) {
    auto* library = static_cast<TNgspiceLibrary*>(self);
    const std::string_view line(text);
    if (line.substr(0, kErrorStream.size()) == kErrorStream) {
        const std::lock_guard lock(library->mutex_);
        library->errors_.emplace_back(line.substr(kErrorStream.size()));
    }
    return 0;
}

int TNgspiceLibrary::OnStatus(char*, int, void*) { return 0; }

// ngspice asks to be unloaded after an error it cannot recover from.
int TNgspiceLibrary::OnExit(int, bool, bool, int, void* self) {
    auto* library = static_cast<TNgspiceLibrary*>(self);
    const std::lock_guard lock(library->mutex_);
    library->exited_ = true;
    library->changed_.notify_all();
    return 0;
}

// Called by the background thread as it starts (false) and as it ends
// (true), whatever sharedspice.h's comment says.
int TNgspiceLibrary::OnBackground(bool ended, int, void* self) {
    auto* library = static_cast<TNgspiceLibrary*>(self);
    const std::lock_guard lock(library->mutex_);
    (ended ? library->ended_ : library->started_) = true;
    library->changed_.notify_all();
    return 0;
}

void TNgspiceLibrary::Command(const char* command) {
    std::string text = command;
    api_->command(text.data());
}

std::vector<std::string> TNgspiceLibrary::TakeErrors() {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    lines.swap(errors_);
    return lines;
}

bool TNgspiceLibrary::LoadCircuit(const std::string& netlist, std::string& error) {
    TakeErrors();
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < netlist.size()) {
        std::size_t end = netlist.find('\n', start);
        if (end == std::string::npos) end = netlist.size();
        lines.push_back(netlist.substr(start, end - start));
        start = end + 1;
    }
    std::vector<char*> pointers;
    for (std::string& line : lines) pointers.push_back(line.data());
    pointers.push_back(nullptr);
    // Returns 0 even when the netlist was not parsed: the error lines tell.
    api_->circuit(pointers.data());
    error = Failure(TakeErrors());
    return error.empty();
}

TNgspiceLibrary::TOutcome TNgspiceLibrary::Run(const std::atomic<bool>* cancel, std::string& error) {
    TakeErrors();
    {
        const std::lock_guard lock(mutex_);
        started_ = ended_ = false;
    }
    // The thread marks itself running only once it has started, so the end
    // is told by its callback, not by ngSpice_running.
    Command("bg_run");
    const auto begun = std::chrono::steady_clock::now();
    bool halted = false;
    std::unique_lock lock(mutex_);
    while (!ended_ && !exited_) {
        if (!halted && cancel && cancel->load()) {
            lock.unlock();
            Command("bg_halt");
            lock.lock();
            halted = true;
        }
        // A thread that did not start within seconds never will.
        if (!started_ && !api_->running() && std::chrono::steady_clock::now() - begun > std::chrono::seconds(5)) break;
        changed_.wait_for(lock, std::chrono::milliseconds(1));
    }
    const bool exited = exited_, ended = ended_;
    lock.unlock();
    std::vector<std::string> lines = TakeErrors();
    if (exited) {
        error_ = "circuit simulation stopped: ngspice ended after an error";
        error = Failure(lines);
        if (error.empty()) error = error_;
        return TOutcome::failed;
    }
    if (halted) return TOutcome::cancelled;
    error = Failure(lines);
    if (error.empty() && !ended) error = "ngspice did not start the analysis";
    return error.empty() ? TOutcome::done : TOutcome::failed;
}

std::vector<double> TNgspiceLibrary::Vector(const char* name) {
    std::string text = name;
    // The answer is one static record that the next call overwrites: copied at once.
    const pvector_info info = api_->vector(text.data());
    if (!info || !info->v_realdata || info->v_length <= 0) return {};
    return std::vector<double>(info->v_realdata, info->v_realdata + info->v_length);
}

void TNgspiceLibrary::Clear() {
    Command("remcirc");
    Command("destroy all");
    TakeErrors();
}
