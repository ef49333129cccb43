#pragma once
// Writes a record's two files on a thread of its own, so that typing never waits for the
// disk: an update syncs three times, which takes tens of milliseconds on a busy disk and
// far more on a memory stick. Texts handed over while a write is under way wait; only the
// newest of them is written next, so the files always end with the last texts handed
// over. A write that fails is reported once on stderr and tried again with the next texts.
#include "halvik/record/record_folder.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace halvik {

class RecordWriter {
public:
    explicit RecordWriter(RecordFolder& folder);
    // Writes what was handed over, then ends the thread.
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // The new contents of `name`.csv and `name`.json; returns at once.
    void Write(std::string name, std::string csv, std::string json);
    // Returns once everything handed over is written (or has failed).
    void Flush();

private:
    struct Texts {
        std::string name, csv, json;
    };
    void Run();
    void WriteFiles(const Texts& texts);

    RecordFolder& folder_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Texts> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    bool failing_ = false; // the writer's own
    std::thread thread_;
};

} // namespace halvik
