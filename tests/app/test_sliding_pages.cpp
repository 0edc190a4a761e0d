/*
 * Drives a sliding page view through index changes, drags and scrolls, and checks which pages get
 * built, which stay in sight and where the view comes to rest. The pages come from counting
 * factories, so a test can compare builds per page after a slide or a jump. The current index
 * changes at once, while a page that slides out stays visible until the animation ends. For a view
 * on screen, the checks on visible pages therefore wait for the settled signal or for isAnimating
 * to turn false.
 */
#include "sliding_pages.h"
#include "support/gestures.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace corvalen;

namespace {

// Pages that count how often each was built.
struct CountedPages {
    SlidingPages view;
    std::vector<int> builds;

    // The counters are zeroed before the body runs, because page 0 is already built when the
    // constructor returns. The factories keep this, so the object has to stay where it was made.
    explicit CountedPages(int pages) : builds(std::size_t(pages), 0) {
        view.resize(300, 200);
        for (int i = 0; i < pages; ++i) {
            view.addPage([this, i] {
                ++builds[std::size_t(i)];
                auto* page = new QLineEdit;
                page->setObjectName(QStringLiteral("page%1").arg(i));
                return page;
            });
        }
    }

    QList<int> visiblePages() const {
        QList<int> shown;
        for (int i = 0; i < view.count(); ++i) {
            // A page that was not built yet is null. isVisibleTo also works while the view itself
            // was never shown, as in indexIsClamped, where isVisible would be false throughout.
            if (view.page(i) != nullptr && view.page(i)->isVisibleTo(&view)) {
                shown << i;
            }
        }
        return shown;
    }
};

} // namespace

class TestSlidingPages : public QObject {
    Q_OBJECT
private slots:
    // A page is built once, when it first comes into sight; a jump builds none on the way.
    void pagesAreBuiltOnFirstSight_data() {
        QTest::addColumn<bool>("animate");
        QTest::addColumn<QList<int>>("builds");
        QTest::newRow("slide to the third") << true << QList<int>{1, 1, 1};
        QTest::newRow("jump to the third") << false << QList<int>{1, 0, 1};
    }
    void pagesAreBuiltOnFirstSight() {
        QFETCH(bool, animate);
        QFETCH(QList<int>, builds);
        CountedPages pages(3);
        QCOMPARE(pages.builds, (std::vector<int>{1, 0, 0}));
        pages.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pages.view));
        QSignalSpy settled(&pages.view, &SlidingPages::settled);
        pages.view.setCurrentIndex(2, animate);
        // A change without animation can settle inside setCurrentIndex, before wait starts to
        // listen, so the count is looked at first. The spy keeps the first signal, hence the limit
        // of 1 for the way back.
        QVERIFY(settled.count() > 0 || settled.wait());
        QCOMPARE(settled.constLast().constFirst().toInt(), 2);
        pages.view.setCurrentIndex(0, animate);
        QVERIFY(settled.count() > 1 || settled.wait());
        QCOMPARE(pages.visiblePages(), QList<int>{0});
        // The counts cover the way there and back, so a 1 for page 0 also shows that returning to
        // it did not build it again.
        QCOMPARE(QList<int>(pages.builds.begin(), pages.builds.end()), builds);
    }

    // The page sliding in takes the keyboard at once; the one it leaves hides once it is out.
    void enteringPageIsFocusableAtOnce() {
        CountedPages pages(2);
        pages.view.show();
        QApplication::setActiveWindow(&pages.view);
        // Qt reports a focus widget only within the active window, so the focus check below needs
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&pages.view));
        QSignalSpy settled(&pages.view, &SlidingPages::settled);
        pages.view.setCurrentIndex(1);
        QVERIFY(pages.view.isAnimating());
        QWidget* entering = pages.view.page(1);
        QVERIFY(entering->isVisible());
        entering->setFocus();
        QCOMPARE(QApplication::focusWidget(), entering);
        QVERIFY(settled.wait());
        QCOMPARE(pages.visiblePages(), QList<int>{1});
        // Once settled, the page has to fill the view exactly, with no offset left over from the
        // slide.
        QCOMPARE(entering->geometry(), pages.view.rect());
    }

    void indexIsClamped_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("expected");
        QTest::newRow("before the first") << -3 << 0;
        QTest::newRow("past the last") << 9 << 2;
        QTest::newRow("inside") << 1 << 1;
    }
    void indexIsClamped() {
        QFETCH(int, asked);
        QFETCH(int, expected);
        CountedPages pages(3);
        pages.view.setCurrentIndex(asked);
        QCOMPARE(pages.view.currentIndex(), expected);
        QCOMPARE(pages.visiblePages(), QList<int>{expected});
    }

    // Only a view with swipe on turns its pages by a drag or a scroll.
    void swipeOnlyWhenEnabled_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("expected");
        QTest::newRow("drag, swipe on") << true << "drag" << 1;
        QTest::newRow("drag, swipe off") << false << "drag" << 0;
        QTest::newRow("scroll, swipe on") << true << "wheel" << 1;
        QTest::newRow("scroll, swipe off") << false << "wheel" << 0;
    }
    void swipeOnlyWhenEnabled() {
        QFETCH(bool, enabled);
        QFETCH(QString, kind);
        QFETCH(int, expected);
        CountedPages pages(3);
        pages.view.setSwipeEnabled(enabled);
        pages.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pages.view));
        if (kind == QStringLiteral("drag")) {
            dragAcross(&pages.view, -150);
        } else {
            scrollAcross(&pages.view, -120);
        }
        // The index is read while the slide may still run: a gesture that counts moves it from 0
        // to 1 at once, and one that is ignored leaves it at 0.
        QCOMPARE(pages.view.currentIndex(), expected);
        QVERIFY(QTest::qWaitFor([&] { return !pages.view.isAnimating(); }));
        QCOMPARE(pages.visiblePages(), QList<int>{expected});
    }
};

QTEST_MAIN(TestSlidingPages)
#include "test_sliding_pages.moc"
