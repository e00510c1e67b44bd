// The examples of Datei → Beispiele. See examples.h.
#include "examples.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The three scales are given in the order place, velocity, acceleration. The unit is metres per
// second unless a row names another, as the braking example does.
MotionWorld World(float duration, float s, float v, float a, SpeedUnit unit = SpeedUnit::MetresPerSecond)
{
    MotionWorld world;
    world.duration = duration;
    world.scales = {s, v, a};
    world.speedUnit = unit;
    return world;
}

// The third field of a Phase depends on its kind: a velocity for Uniform, an acceleration for
// Accelerate, the velocity to reach for ToVelocity. Stand and ToStop take no such number and pass
// 0.0.
Phase Stand(double seconds) { return Phase{PhaseKind::Stand, seconds, 0.0}; }
Phase Uniform(double seconds, double v) { return Phase{PhaseKind::Uniform, seconds, v}; }
Phase Accelerate(double seconds, double a) { return Phase{PhaseKind::Accelerate, seconds, a}; }
Phase ToVelocity(double seconds, double v) { return Phase{PhaseKind::ToVelocity, seconds, v}; }
Phase ToStop(double seconds) { return Phase{PhaseKind::ToStop, seconds, 0.0}; }

// Kept positive; the plans pass -G, because upwards counts as positive.
constexpr double G = 9.81;
// Solves h = ½·g·t² for t. The stone arrives at about 19.8 m/s, just within the velocity scale of
// 20 in its row.
const double FallTime = std::sqrt(2.0 * 20.0 / G); // 2.02 s from 20 m
// Velocities in a plan are in m/s even where the example displays km/h. Braking at 8 m/s² then
// takes 13.9 / 8 = 1.74 s and about 12 m, after 13.9 m of reaction distance.
const double Kmh50 = 50.0 / 3.6;                    // 13.9 m/s

// The 100 m final of the 2009 World Championships in Berlin, Usain Bolt's
// world record of 9.58 s: the time from the gun at which he passed each 10 m
// mark, as the IAAF's biomechanical analysis of the race measured them, and
// his reaction time of 0.146 s, when he left the blocks. Through these the
// motion reaches its top speed of about 12.35 m/s, as measured, between 60
// and 70 m.
const std::vector<TimedPosition> Berlin2009 = {{0.146, 0.0}, {1.89, 10.0},  {2.88, 20.0}, {3.78, 30.0},
                                               {4.64, 40.0},  {5.47, 50.0},  {6.29, 60.0}, {7.10, 70.0},
                                               {7.92, 80.0},  {8.75, 90.0},  {9.58, 100.0}};

} // namespace

// The list is built at the first call and the same one is returned afterwards. It reads FallTime,
// Kmh50 and Berlin2009, which are set during start-up, so the initialiser of a global in another
// file must not call it.
const std::vector<Example> &Examples()
{
    // A plan starts with place and velocity, followed by its phases. When changing a row, check
    // text, phases and scales together: 2 m/s² for 10 s gives the 100 m of the task at 20 m/s, and
    // stopping in another 10 s adds 100 m, hence the place scale of 200. QT_TRANSLATE_NOOP only
    // marks the texts for translation and leaves them German here.
    static const std::vector<Example> shelf = {
        {QT_TRANSLATE_NOOP("Examples", "Anfahren – Fahren – Bremsen"),
         QT_TRANSLATE_NOOP("Examples", "Ein Auto steht 2 s, fährt 3 s lang mit 1,5 m/s² an, fährt 4 s gleichförmig und "
                                       "bremst dann in 1 s bis zum Stand. Wie weit fährt es?"),
         PhasePlan{0.0, 0.0, {Stand(2), Accelerate(3, 1.5), Uniform(4, 4.5), ToStop(1)}}, World(10, 50, 10, 10), {}},
        {QT_TRANSLATE_NOOP("Examples", "Hin und zurück"),
         QT_TRANSLATE_NOOP("Examples", "Das Auto fährt 4 s mit 2 m/s hin, wartet 2 s und fährt 4 s mit 2 m/s zurück. "
                                       "Wo steht es am Ende?"),
         PhasePlan{-4.0, 0.0, {Uniform(4, 2), Stand(2), Uniform(4, -2)}}, World(10, 10, 10, 10), {}},
        {QT_TRANSLATE_NOOP("Examples", "Umkehr bei konstanter Beschleunigung (senkrechter Wurf)"),
         QT_TRANSLATE_NOOP("Examples", "Ein Ball fliegt mit 10 m/s senkrecht nach oben. Wann kehrt er um, und wie hoch "
                                       "kommt er? Die Beschleunigung bleibt −9,81 m/s²."),
         PhasePlan{0.0, 10.0, {Accelerate(2, -G)}}, World(2, 10, 10, 10), {}},
        {QT_TRANSLATE_NOOP("Examples", "Freier Fall aus 20 m"),
         QT_TRANSLATE_NOOP("Examples", "Ein Stein fällt aus 20 m Höhe. Nach welcher Zeit und mit welcher "
                                       "Geschwindigkeit kommt er unten an?"),
         PhasePlan{20.0, 0.0, {Accelerate(FallTime, -G), Stand(5 - FallTime)}}, World(5, 20, 20, 10), {}},
        {QT_TRANSLATE_NOOP("Examples", "Bremsweg bei 50 km/h mit Reaktionszeit"),
         QT_TRANSLATE_NOOP("Examples", "Ein Auto fährt 50 km/h. Die Fahrerin reagiert nach 1 s und bremst mit 8 m/s². "
                                       "Wie lang sind Reaktionsweg und Bremsweg?"),
         PhasePlan{0.0, Kmh50, {Uniform(1, Kmh50), ToStop(Kmh50 / 8.0)}}, World(5, 50, 20, 10, SpeedUnit::KilometresPerHour), {}},
        {QT_TRANSLATE_NOOP("Examples", "Gleichförmig mit Pause"),
         QT_TRANSLATE_NOOP("Examples", "Eine Radfahrerin fährt 4 s mit 1,5 m/s, hält 2 s an einer Ampel und fährt "
                                       "dann 4 s weiter. Wie groß ist ihre mittlere Geschwindigkeit?"),
         PhasePlan{-6.0, 0.0, {Uniform(4, 1.5), Stand(2), Uniform(4, 1.5)}}, World(10, 10, 10, 10), {}},
        {QT_TRANSLATE_NOOP("Examples", "Anfahren mit 2 m/s² auf 100 m"),
         QT_TRANSLATE_NOOP("Examples", "Ein Auto fährt mit 2 m/s² an. Nach welcher Zeit hat es 100 m zurückgelegt, und "
                                       "wie schnell ist es dann?"),
         PhasePlan{0.0, 0.0, {Accelerate(10, 2), ToStop(10)}}, World(20, 200, 20, 2), {}},
        {QT_TRANSLATE_NOOP("Examples", "Aufzug: anfahren, fahren, bremsen"),
         QT_TRANSLATE_NOOP("Examples", "Ein Aufzug fährt mit 1 m/s² an, fährt 10 s mit 1,5 m/s und hält in 1,5 s an. "
                                       "Wie viele Meter fährt er, etwa wie viele Stockwerke?"),
         PhasePlan{0.0, 0.0, {Stand(1), ToVelocity(1.5, 1.5), Uniform(10, 1.5), ToStop(1.5)}}, World(20, 20, 2, 1), {}},
        {QT_TRANSLATE_NOOP("Examples", "Messung: 100 m von Usain Bolt (Berlin 2009)"),
         QT_TRANSLATE_NOOP("Examples", "Echte Messung: Usain Bolts Weltrekord (9,58 s), gemessen an jeder 10-m-Marke. "
                                       "Wann war er am schnellsten, und wie schnell?"),
         PhasePlan{}, World(10, 200, 20, 10), Berlin2009},
    };
    return shelf;
}

Curves ExampleMotion(const Example &example)
{
    // Measured moments take precedence: if there are any, the plan is not looked at. The Berlin
    // row therefore leaves its plan empty.
    if (!example.measured.empty())
        return MotionThroughPoints(example.measured, example.world.duration);
    return MotionFromPlan(example.plan, example.world.duration).curves;
}

// Translates at each call, so the language installed at that moment counts; without a translation
// the German text comes back. The context "Examples" has to match the one in the table's markers.
QString ExampleName(const Example &example) { return QCoreApplication::translate("Examples", example.name); }
QString ExampleTask(const Example &example) { return QCoreApplication::translate("Examples", example.task); }
