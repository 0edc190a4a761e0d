/*
 * Finds journals left behind in the recovery folder and asks the user, one at a time, what to do
 * with them. collect() reads the journals it can lock and keeps path, content and lock together as
 * one offer; offer() then takes that list over, puts the questions and acts on the answers. A
 * recovered journal goes to the file flow and on into the keeper's own journal, and its old file
 * is deleted last. collect() has to run before offer(), which finds an empty list otherwise.
 */
#include "recovery_flow.h"

#include "errors.h"
#include "file_flow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QWidget>
#include <algorithm>

namespace corvalen {

RecoveryFlow::RecoveryFlow(FileFlow* flow, JournalKeeper* keeper, Platform platform, QWidget* window)
    : QObject(window), m_flow(flow), m_keeper(keeper), m_platform(std::move(platform)), m_window(window) {}

RecoveryFlow::~RecoveryFlow() = default;

bool RecoveryFlow::collect() {
    QStringList setAside;
    for (const QString& path : RecoveryJournal::journalsIn(m_platform.recoveryFolder)) {
        std::unique_ptr<QLockFile> lock = RecoveryJournal::lockFor(path);
        if (!RecoveryJournal::take(*lock)) {
            continue; // a running copy keeps it
        }
        try {
            // The members are initialised left to right, so the journal is read before the lock is
            // moved. If read() throws, `lock` still holds the journal while the handler below sets
            // it aside, and the loop goes on with the next one.
            m_offers.push_back(Offer{path, RecoveryJournal::read(path), std::move(lock)});
        } catch (...) {
            const QString reason = currentErrorText();
            try {
                const QString aside = RecoveryJournal::moveAside(path);
                setAside << tr("A recovery file could not be read (%1) and was set aside as %2.")
                                .arg(reason, QDir::toNativeSeparators(aside));
            } catch (...) {
                setAside << tr("A recovery file could not be read (%1) and could not be set aside: %2")
                                .arg(reason, currentErrorText());
            }
        }
    }
    if (!setAside.isEmpty()) {
        emit notice(setAside.join(QLatin1Char(' ')));
    }
    // Journals with the same time keep the order in which the folder listing gave them.
    std::stable_sort(m_offers.begin(), m_offers.end(), [](const Offer& a, const Offer& b) {
        return a.content.lastChange > b.content.lastChange;
    });
    return !m_offers.empty();
}

Answer RecoveryFlow::ask(const Question& question) {
    emit dialogOpened();
    const Answer answer = m_platform.prompts->ask(m_window, question);
    emit dialogClosed();
    return answer;
}

Question RecoveryFlow::questionFor(const Offer& offer) const {
    const JournalContent& content = offer.content;
    QString text;
    QStringList detail;
    if (content.filePath) {
        const QFileInfo file(*content.filePath);
        const QString name = file.fileName();
        text = tr("Changes to %1 were not saved when the program stopped.").arg(name);
        detail << tr("Folder: %1").arg(QDir::toNativeSeparators(file.absolutePath()));
        // A missing file is tested first and excludes the other sentence; without a stamp neither
        // is added.
        if (content.stamp && !QFileInfo::exists(content.stamp->path)) {
            text += QLatin1Char(' ') + tr("%1 is no longer in that folder.").arg(name);
        } else if (content.stamp && content.stamp->changedOnDisk()) {
            text += QLatin1Char(' ') + tr("%1 was changed by another program since then.").arg(name);
        }
    } else {
        text = tr("A recipe list that was never saved to a file was left when the program stopped.");
    }
    const QLocale locale;
    detail
        << tr("Last change: %1").arg(locale.toString(content.lastChange.toLocalTime(), QLocale::ShortFormat));
    detail << tr("Changes: %1").arg(locale.toString(content.changes));
    detail << tr("Recipes: %1").arg(locale.toString(qulonglong(content.recipes.size())));
    return Question{QStringLiteral("recoverDialog"),
                    tr("Recover Unsaved Changes?"),
                    text,
                    detail.join(QLatin1Char('\n')),
                    {Answer::discard, Answer::later, Answer::recover},
                    Answer::recover};
}

bool RecoveryFlow::confirmDiscard(const Offer& offer) {
    const QString text =
        offer.content.filePath
            ? tr("The unsaved changes to %1 will be lost.").arg(QFileInfo(*offer.content.filePath).fileName())
            : tr("The unsaved recipe list will be lost.");
    // Any answer but discard counts as no, and offer() then puts the first question again.
    return ask(Question{QStringLiteral("discardRecoveryDialog"),
                        tr("Discard Unsaved Changes?"),
                        text,
                        QString(),
                        {Answer::cancel, Answer::discard},
                        Answer::cancel}) == Answer::discard;
}

void RecoveryFlow::recover(Offer& offer) {
    m_flow->takeRecovered(offer.content);
    m_keeper->continueFrom(offer.content.lastChange, offer.content.changes);
    // The window's own journal takes over before the old one goes.
    m_keeper->writeNow();
    // The file on disk is taken as the sign that the work is kept elsewhere; without it the old
    // journal must not go.
    if (!QFileInfo::exists(m_keeper->journalPath())) {
        return; // told by the keeper; the old journal stays for the next start
    }
    if (!QFile::remove(offer.path)) {
        emit notice(tr("The recovery file %1 cannot be removed.").arg(QDir::toNativeSeparators(offer.path)));
    }
}

void RecoveryFlow::offer() {
    // Moving the list out ties the locks to this call: they are released when `offers` goes out of
    // scope, also for journals left for later, and a second call has nothing to ask.
    std::vector<Offer> offers = std::move(m_offers);
    m_offers.clear();
    for (Offer& offer : offers) {
        Answer answer = ask(questionFor(offer));
        // Discard followed by Cancel leads back to the first question, where another answer can be
        // given; Recover there ends the loop and is handled below.
        while (answer == Answer::discard && !confirmDiscard(offer)) {
            answer = ask(questionFor(offer));
        }
        if (answer == Answer::recover) {
            recover(offer);
            break; // one list per window: the rest wait for the next start
        }
        if (answer == Answer::discard && !QFile::remove(offer.path)) {
            emit notice(
                tr("The recovery file %1 cannot be removed.").arg(QDir::toNativeSeparators(offer.path)));
        }
        // Later, or Escape: kept for the next start.
    }
}

} // namespace corvalen
