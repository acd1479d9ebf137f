#pragma once

// What closing the main window asks of the recorder face: stop a running
// recording by the recorder's own rules (it keeps or drops the lap in
// progress), say when every lap job and session save handed to the lap writer
// has reached the database, and stop the writer. The null implementation,
// used while no recorder is wired in, has nothing to save.

#include <functional>

namespace halvex::app {

class RecordingShutdown {
public:
    virtual ~RecordingShutdown() = default;
    virtual bool recordingActive() const = 0;
    // As the stop button: the lap in progress is kept or dropped by the
    // recording's rules, the session is saved.
    virtual void stopRecording() = 0;
    // Runs `saved` on the main thread once no lap job and no session save is
    // pending: at once when none is.
    virtual void whenSaved(std::function<void()> saved) = 0;
    // Tells the lap writer to finish and stop; called once the saves are in
    // or their wait has run out. Returns without blocking.
    virtual void shutdownWriter() = 0;
};

class NullRecordingShutdown final : public RecordingShutdown {
public:
    bool recordingActive() const override { return false; }
    void stopRecording() override {}
    void whenSaved(std::function<void()> saved) override { saved(); }
    void shutdownWriter() override {}
};

} // namespace halvex::app
