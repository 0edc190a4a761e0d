/*
 * Measures how long the temperature dial and the timer display take to paint into an off-screen
 * image, and what the blur costs on its own. For both widgets a first paint on a fresh object
 * stands beside repaints of one that has already painted, so the gap between the two figures is
 * the price of starting from nothing. The dial has a further case in which its temperature changes
 * before every frame. The application object and the theme have to be in place before a benchmark
 * builds a widget, which is why main sets them up first.
 */
#include "corvalen_theme.h"
#include "paint_utils.h"
#include "temperature_dial.h"
#include "timer_display.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <memory>

using namespace corvalen;
using namespace std::chrono_literals;

namespace {

QImage canvasFor(const QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(palette::background);
    return image;
}

std::unique_ptr<TemperatureDial> makeDial(int temperature) {
    auto dial = std::make_unique<TemperatureDial>(TemperatureUnit::fahrenheit);
    dial->setDialSize(150);
    dial->setTemperature(temperature);
    dial->setRecipeName(QStringLiteral("Seared Scallops"));
    return dial;
}

// A new dial painted once: every layer, glow and shadow built from nothing.
void BM_DialFirstPaint(benchmark::State& state) {
    // The dial made here lives until the end of this statement; it just lends its size to the
    // canvas.
    QImage image = canvasFor(*makeDial(350));
    for (auto _ : state) {
        // Construction and set-up of the widget stay off the clock.
        state.PauseTiming();
        auto dial = makeDial(350);
        state.ResumeTiming();
        dial->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DialFirstPaint)->Unit(benchmark::kMicrosecond);

// Slider drag: every frame has a new sweep, so the arc and its glow are rebuilt.
void BM_DialRepaintAfterSweepChange(benchmark::State& state) {
    auto dial = makeDial(350);
    QImage image = canvasFor(*dial);
    // One paint before the loop keeps the first-paint cost out of the figures.
    dial->render(&image);
    int temperature = 350;
    for (auto _ : state) {
        // Alternates 351, 350, 351 and so on, so each call brings a value that differs from the
        // last.
        temperature = temperature == 350 ? 351 : 350;
        dial->setTemperature(temperature);
        dial->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DialRepaintAfterSweepChange)->Unit(benchmark::kMicrosecond);

void BM_DialRepaintUnchanged(benchmark::State& state) {
    auto dial = makeDial(350);
    QImage image = canvasFor(*dial);
    dial->render(&image);
    for (auto _ : state) {
        dial->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DialRepaintUnchanged)->Unit(benchmark::kMicrosecond);

std::unique_ptr<TimerDisplay> makeTimer() {
    auto timer = std::make_unique<TimerDisplay>();
    timer->setTimer(50h);
    timer->setTimerStart(TimerStart::atTemp);
    return timer;
}

void BM_TimerFirstPaint(benchmark::State& state) {
    QImage image = canvasFor(*makeTimer());
    for (auto _ : state) {
        state.PauseTiming();
        auto timer = makeTimer();
        state.ResumeTiming();
        timer->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_TimerFirstPaint)->Unit(benchmark::kMicrosecond);

void BM_TimerRepaint(benchmark::State& state) {
    auto timer = makeTimer();
    QImage image = canvasFor(*timer);
    timer->render(&image);
    for (auto _ : state) {
        timer->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_TimerRepaint)->Unit(benchmark::kMicrosecond);

// The blur alone on a 200 × 200 layer at full resolution.
void BM_GaussianBlur200(benchmark::State& state) {
    QImage source(200, 200, QImage::Format_ARGB32_Premultiplied);
    source.fill(0x80FF6B00);
    for (auto _ : state) {
        // Every pass needs its own deep copy, or it would blur an already blurred image; the
        // copying is part of the measured time.
        QImage image = source.copy();
        paint::gaussianBlur(image, 4.0);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_GaussianBlur200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    applyCorvalenTheme(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
