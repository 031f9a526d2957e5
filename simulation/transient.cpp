/*
 * Serves simulation requests from any thread through one process-wide owner thread, which is the
 * only code here that calls into ngspice. Run checks the request, builds the first netlist plus
 * one per retry step count, and submits a job; RunNetlist submits a single netlist as it is.
 * TOwner queues jobs under a mutex, and its thread takes them in order, loads the library at the
 * first job, and tries each netlist until one succeeds or fails for a reason other than a stalled
 * step. Every attempt ends with Clear, and the caller blocks on the job's future until the owner
 * sets it.
 */
#include "simulation/transient.h"

#include <cmath>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "simulation/ngspice_library.h"

namespace {

// Upper bound for request.periods; ProblemOf rejects more, and its message quotes this value.
constexpr int kMostPeriods = 100000;

// ngspice's step control can, rarely, stall at a switching threshold
// ("timestep too small"); another largest step gets past it.
constexpr int kRetryStepsPerPeriod[] = {23, 29};

// One request handed to the owner thread: the submitting thread holds the future of result, and
// the owner sets it once Execute returns. cancel points into the caller's memory, which outlives
// the job because Submit blocks until the result is set.
struct TJob {
    std::vector<std::string> netlists;  // the first, then those to try when the step control stalls
    // Zero, as RunNetlist leaves it, skips the end-time check in Attempt.
    double stop = 0;     // s, the time the run must reach
    // Only Run sets it, so RunNetlist results carry the waveform with measured left at its
    // defaults.
    bool measure = false;
    const std::atomic<bool>* cancel = nullptr;
    std::promise<TSimulationResult> result;
};

// A result with ok false and only the error set; waveform and measured stay empty.
TSimulationResult Failed(std::string error) {
    TSimulationResult result;
    result.error = std::move(error);
    return result;
}

}  // namespace

std::string CircuitPartsProblemText(TCircuitPartsProblem problem) {
    using TProblem = TCircuitPartsProblem;
    // Every enumerator returns inside the switch; the return after it only covers values outside
    // the enumeration.
    switch (problem) {
        case TProblem::None: return {};
        case TProblem::NotFinite: return "a part's value is not a finite number";
        case TProblem::SenseResistorNotPositive: return "the sense resistor R_sense must be above 0 \u03a9";
        case TProblem::InductanceNotPositive: return "the inductance L must be above 0 \u00b5H";
        case TProblem::SwitchResistanceNegative: return "the switch resistance R_switch must not be below 0 \u03a9";
        case TProblem::ThresholdsNotOrdered: return "the comparator thresholds must be 0 < V_sense_low < V_sense_high";
    }
    return {};
}

namespace {

// The first problem found is the one reported, and an empty text means the request may run. The
// delay test !(delay >= 0) rejects negatives and NaN, and isfinite rejects infinity. The
// prediction is consulted last, so a circuit that never regulates is refused before ngspice is
// touched.
std::string ProblemOf(const TSimulationRequest& request) {
    if (const auto problem = CircuitPartsProblem(request.parts); problem != TCircuitPartsProblem::None)
        return CircuitPartsProblemText(problem);
    if (!(request.delay_ns >= 0) || !std::isfinite(request.delay_ns))
        return "the comparator delay must be a number of ns from 0 up";
    if (request.periods < 1 || request.periods > kMostPeriods)
        return "the number of periods must be from 1 to " + std::to_string(kMostPeriods);
    if (!PredictCircuit(request.parts, request.delay_ns).regulates)
        return "the circuit does not switch: the current never reaches the upper threshold V_sense_high / R_sense";
    return "";
}

// The one thread that ever calls ngspice, for the life of the process.
class TOwner {
public:
    // A function-local static: built on the first call, and its destructor at process exit stops
    // and joins the owner thread.
    static TOwner& Instance() {
        static TOwner owner;
        return owner;
    }

    // Moves the job, promise included, into the queue, then blocks on the future. The notify comes
    // after the lock is released, so the woken owner does not stall on the mutex.
    TSimulationResult Submit(TJob job) {
        std::future<TSimulationResult> result = job.result.get_future();
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        changed_.notify_one();
        return result.get();
    }

private:
    TOwner() : thread_([this] { Serve(); }) {}
    // Serve only returns once the queue is empty, so jobs still queued when stop_ is set are run
    // before the join completes.
    ~TOwner() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_one();
        thread_.join();
    }

    void Serve() {
        for (;;) {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            // The wait returns with an empty queue only when stop_ is set.
            if (jobs_.empty()) return;
            TJob job = std::move(jobs_.front());
            jobs_.pop_front();
            // Released before Execute, so other threads can queue jobs while a simulation runs.
            lock.unlock();
            job.result.set_value(Execute(job));
        }
    }

    TSimulationResult Execute(const TJob& job) {
        // A job cancelled while waiting in the queue never loads the library or starts a run.
        if (job.cancel && job.cancel->load()) return Failed(kCancelledText);
        // Loaded here, in the owner thread, at the first run; a missing
        // library stays missing for the life of the process.
        if (!library_) library_ = std::make_unique<TNgspiceLibrary>(NgspiceLibraryPath());
        if (!library_->Error().empty()) return Failed(library_->Error());

        TSimulationResult result;
        // The loop moves to the next netlist only when an attempt fails with an error containing
        // "too small", the step-control stall. A success or any other failure, cancellation
        // included, ends it, and the last attempt's result is returned.
        for (const std::string& netlist : job.netlists) {
            result = Attempt(job, netlist);
            if (result.ok || result.error.find("too small") == std::string::npos) break;
        }
        return result;
    }

    TSimulationResult Attempt(const TJob& job, const std::string& netlist) {
        std::string error;
        // A netlist that does not parse is cleared too, so the next attempt starts from an empty
        // library.
        if (!library_->LoadCircuit(netlist, error)) {
            library_->Clear();
            return Failed("ngspice did not take the netlist: " + error);
        }
        const TNgspiceLibrary::TOutcome outcome = library_->Run(job.cancel, error);
        TSimulationResult result;
        if (outcome == TNgspiceLibrary::TOutcome::done) {
            // Vectors are copied out before Clear removes the plot. Time is turned from s into µs,
            // e.g. 2.5e-6 s becomes 2.5, and the gate becomes 1 above 0.5, else 0. The three
            // vectors' lengths are not compared here; MeasureWaveform checks them.
            std::vector<double> time = library_->Vector(kTimeVector);
            result.waveform.i_L = library_->Vector(kInductorCurrentVector);
            std::vector<double> gate = library_->Vector(kSwitchVector);
            result.waveform.t.reserve(time.size());
            for (double t : time) result.waveform.t.push_back(t * 1e6);
            result.waveform.on.reserve(gate.size());
            for (double g : gate) result.waveform.on.push_back(g > 0.5 ? 1 : 0);
        }
        library_->Clear();

        // Both outcomes are judged after Clear, so the library is left empty whatever happened.
        if (outcome == TNgspiceLibrary::TOutcome::cancelled) return Failed(kCancelledText);
        if (outcome == TNgspiceLibrary::TOutcome::failed) return Failed("circuit simulation failed: " + error);
        const std::vector<double>& t = result.waveform.t;
        // The run must reach stop within a relative 1e-9; e.g. a stop of 1e-3 s needs a last time
        // of at least 999.999999 µs. An empty time vector fails as well.
        if (job.stop > 0 && (t.empty() || t.back() < job.stop * 1e6 * (1 - 1e-9)))
            return Failed("circuit simulation failed: the analysis ended before its end time");
        if (job.measure) {
            const std::string problem = MeasureWaveform(result.waveform, kSettleCrossings, result.measured);
            if (!problem.empty()) return Failed("circuit simulation failed: " + problem);
        }
        result.ok = true;
        return result;
    }

    std::unique_ptr<TNgspiceLibrary> library_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<TJob> jobs_;
    bool stop_ = false;
    std::thread thread_;  // last: starts once the rest is in place
};

}  // namespace

// A request with a problem is answered at once, without reaching the owner thread. The job holds
// the default netlist first, then one per entry of kRetryStepsPerPeriod, so Execute can make up to
// three attempts.
TSimulationResult TSimulator::Run(const TSimulationRequest& request, const std::atomic<bool>* cancel) const {
    if (const std::string problem = ProblemOf(request); !problem.empty()) return Failed(problem);
    TJob job;
    job.netlists.push_back(CircuitNetlist(request.parts, request.delay_ns, request.periods));
    for (int steps : kRetryStepsPerPeriod)
        job.netlists.push_back(CircuitNetlist(request.parts, request.delay_ns, request.periods, steps));
    job.stop = NetlistTiming(request.parts, request.delay_ns, request.periods).stop;
    job.measure = true;
    job.cancel = cancel;
    return TOwner::Instance().Submit(std::move(job));
}

// No validation, no retry netlists, a stop of 0 and no measuring: the result is ok whenever
// ngspice finishes the run.
TSimulationResult TSimulator::RunNetlist(const std::string& netlist, const std::atomic<bool>* cancel) const {
    TJob job;
    job.netlists.push_back(netlist);
    job.cancel = cancel;
    return TOwner::Instance().Submit(std::move(job));
}
