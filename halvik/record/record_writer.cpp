/*
 * Writes the record files on a worker thread started in the constructor. Write puts its texts into
 * the single pending slot under the mutex and wakes the thread. Run takes the slot, clears it,
 * sets writing_ and writes the files. Flush waits until nothing is pending and nothing is being
 * written. The destructor sets stopping_ and joins the thread, and Run returns only once the slot
 * is empty, so texts handed over last are still written.
 */
#include "halvik/record/record_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace halvik {

// thread_ is the last member declared, so the thread starts only after the mutex, the condition
// variable and the flags exist.
RecordWriter::RecordWriter(RecordFolder& folder) : folder_(folder), thread_([this] { Run(); }) {}

RecordWriter::~RecordWriter()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void RecordWriter::Write(std::string name, std::string csv, std::string json)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = Texts{std::move(name), std::move(csv), std::move(json)};
    }
    changed_.notify_all();
}

void RecordWriter::Flush()
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !pending_ && !writing_; });
}

void RecordWriter::Run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return; // stopping, with everything written
        Texts texts = std::move(*pending_);
        pending_.reset();
        writing_ = true;
        // The lock is released during the write, so Write can replace pending_ meanwhile; writing_
        // keeps Flush waiting until this write is over.
        lock.unlock();
        WriteFiles(texts);
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

void RecordWriter::WriteFiles(const Texts& texts)
{
    // The CSV first: were the program to die between the two, the JSON, which says how
    // the test ended, is the one a step behind.
    std::string failed;
    if (!folder_.Replace(texts.name + ".csv", texts.csv))
        failed = texts.name + ".csv";
    else if (!folder_.Replace(texts.name + ".json", texts.json) || !folder_.Sync())
        failed = texts.name + ".json";
    if (failed.empty()) {
        // failing_ is touched only on the writer thread, so it needs no lock. A success resets it,
        // so the next failure is reported again.
        failing_ = false;
    } else if (!failing_) {
        failing_ = true;
        std::fprintf(stderr, "halvik: cannot write the record %s/%s: %s\n", folder_.path().c_str(), failed.c_str(),
                     std::strerror(errno));
    }
}

} // namespace halvik
