#pragma once

#include <QIODevice>
#include <QString>
#include <cerrno>
#include <memory>

class QSaveFile;

namespace corvalen {

// A disk fault to play on writeFileAtomically(), so full and read-only disks can be
// tested without mounting anything.
struct WriteFault {
    enum class Stage { open, write, commit };
    Stage stage = Stage::write;
    qint64 afterBytes = 0; // Stage::write: bytes accepted before the failure
    int error = ENOSPC;    // errno value; the failure carries its system text
    QString pathSuffix;    // only writes whose target path ends with this (empty: every write)
};

// While alive, every writeFileAtomically() whose path matches fails as described, each
// write on its own (a fresh byte count per write). The newest live one wins.
class ScopedWriteFault {
public:
    explicit ScopedWriteFault(WriteFault fault);
    ~ScopedWriteFault();
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;

    int hits() const; // how many writes it failed (so a test can prove the fault ran)

    struct State;

private:
    std::shared_ptr<State> m_state;
    std::shared_ptr<State> m_previous;
};

// The write side of a QSaveFile as a live fault plays it, the way the file engine
// behaves: a nearly full disk first takes what fits and returns that short count
// without an error, and only the next write fails.
class FaultyWriteDevice : public QIODevice {
public:
    // Nothing when no live fault matches `path`.
    static std::unique_ptr<FaultyWriteDevice> forPath(QSaveFile& file, const QString& path);

    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }
    bool commit();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    FaultyWriteDevice(QSaveFile& file, WriteFault fault, std::shared_ptr<ScopedWriteFault::State> state);
    void fail();

    QSaveFile& m_file;
    WriteFault m_fault;
    std::shared_ptr<ScopedWriteFault::State> m_state;
    qint64 m_accepted = 0;
};

} // namespace corvalen
