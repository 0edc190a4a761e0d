#pragma once

#include "platform.h"
#include "recovery_journal.h"

#include <QObject>
#include <memory>
#include <vector>

class QLockFile;
class QWidget;

namespace corvalen {

class FileFlow;

// At start, offers the work that a window left unsaved when the program stopped: one question
// per recovery journal that no running copy holds, newest first, never applied without one.
// Journals that cannot be loaded are set aside as ".damaged" and told.
class RecoveryFlow : public QObject {
    Q_OBJECT
public:
    // The journals are looked for in `platform.recoveryFolder`; `window` is the dialogs' parent.
    RecoveryFlow(FileFlow* flow, JournalKeeper* keeper, Platform platform, QWidget* window);
    ~RecoveryFlow() override;

    // Locks and reads the journals left by copies that are gone. True when one is to be offered.
    bool collect();
    // Asks about each collected journal, newest first, until one is recovered; the others that
    // were not discarded stay for the next start.
    void offer();

signals:
    void dialogOpened();
    void dialogClosed();
    void notice(const QString& text);

private:
    struct Offer {
        QString path;
        JournalContent content;
        std::unique_ptr<QLockFile> lock;
    };
    Answer ask(const Question& question);
    Question questionFor(const Offer& offer) const;
    // True when the user confirms that the changes are to be thrown away.
    bool confirmDiscard(const Offer& offer);
    void recover(Offer& offer);

    FileFlow* m_flow;
    JournalKeeper* m_keeper;
    Platform m_platform;
    QWidget* m_window;
    std::vector<Offer> m_offers;
};

} // namespace corvalen
