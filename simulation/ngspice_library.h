#pragma once
// libngspice, loaded at run time. The library is one instance per process
// and not safe to call from two threads: only the simulator's owner thread
// (simulation/transient.cpp) holds an object of this class. ngspice's own
// background thread runs the analysis and reports through callbacks; its
// output never reaches the process's standard output or error.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The library to load: $QUENLOR_NGSPICE_LIBRARY, or libngspice.so.0.
std::string NgspiceLibraryPath();

class TNgspiceLibrary {
public:
    // Loads and initialises the library at path; Error() says in one line
    // why it cannot be used. The library stays loaded until the process ends.
    explicit TNgspiceLibrary(const std::string& path);
    ~TNgspiceLibrary();
    TNgspiceLibrary(const TNgspiceLibrary&) = delete;
    TNgspiceLibrary& operator=(const TNgspiceLibrary&) = delete;

    // Empty when the library is ready.
    const std::string& Error() const { return error_; }

    // Parses a netlist; on failure returns false with ngspice's error lines.
    bool LoadCircuit(const std::string& netlist, std::string& error);

    enum class TOutcome { done, cancelled, failed };
    // Runs the loaded circuit's analysis in ngspice's background thread,
    // looking at *cancel every millisecond; failed comes with ngspice's error lines.
    TOutcome Run(const std::atomic<bool>* cancel, std::string& error);

    // A copy of a real vector of the current plot; empty when there is none.
    std::vector<double> Vector(const char* name);

    // Removes the circuit and all result vectors, so that memory stays flat
    // from run to run.
    void Clear();

private:
    struct TApi;
    static int OnOutput(char* text, int id, void* self);
    static int OnStatus(char* text, int id, void* self);
    static int OnExit(int status, bool unload, bool quit, int id, void* self);
    static int OnBackground(bool ended, int id, void* self);

    void Command(const char* command);
    std::vector<std::string> TakeErrors();

    std::unique_ptr<TApi> api_;
    std::string error_;

    std::mutex mutex_;  // guards what the callbacks write
    std::condition_variable changed_;
    std::vector<std::string> errors_;
    bool started_ = false, ended_ = false;
    bool exited_ = false;
};
