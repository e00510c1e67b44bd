<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>Challenge</name>
    <message>
        <source>Aufgabe %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>Aufgabe: vorgegebene Bewegung</source>
        <translation>Task: given motion</translation>
    </message>
</context>
<context>
    <name>ChallengeDialog</name>
    <message>
        <source>Fahraufgabe</source>
        <translation>Driving task</translation>
    </message>
    <message>
        <source>Neue Aufgabe</source>
        <translation>New task</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Schwierigkeit:</source>
        <translation>Difficulty:</translation>
    </message>
    <message>
        <source>Aufgabennummer:</source>
        <translation>Task number:</translation>
    </message>
    <message>
        <source>Die jetzige Bewegung als Aufgabe</source>
        <translation>The current motion as the task</translation>
    </message>
    <message>
        <source>Dann „aufnehmen“: das Auto ziehen oder einen Balken rechts halten.</source>
        <translation>Then “Record”: drag the car or hold a bar on the right.</translation>
    </message>
    <message>
        <source>Aufgabe stellen</source>
        <translation>Set task</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>%1 in %2</source>
        <comment>quantity and unit: Ort s in m</comment>
        <translation>%1 in %2</translation>
    </message>
</context>
<context>
    <name>ChartExportDialog</name>
    <message>
        <source>Alle gezeigten Diagramme</source>
        <translation>All diagrams shown</translation>
    </message>
    <message>
        <source>%1 dpi (%2 Pixel breit)</source>
        <translation>%1 dpi (%2 pixels wide)</translation>
    </message>
    <message>
        <source>Bild von:</source>
        <translation>Picture of:</translation>
    </message>
    <message>
        <source>Auflösung (PNG):</source>
        <translation>Resolution (PNG):</translation>
    </message>
    <message>
        <source>Weiter …</source>
        <translation>Next …</translation>
    </message>
</context>
<context>
    <name>Diagrams</name>
    <message>
        <source>Abweichung %1 · %2</source>
        <translation>Deviation %1 · %2</translation>
    </message>
    <message>
        <source>Abweichung %1 · Übereinstimmung %2</source>
        <translation>Deviation %1 · Match %2</translation>
    </message>
    <message>
        <source>Abweichung %1 · Übereinstimmung %2 · Bestwert %3</source>
        <translation>Deviation %1 · Match %2 · Best %3</translation>
    </message>
    <message>
        <source>Steigung: %1</source>
        <translation>Slope: %1</translation>
    </message>
    <message>
        <source>Ort s</source>
        <translation>Position s</translation>
    </message>
    <message>
        <source>Geschwindigkeit v</source>
        <translation>Velocity v</translation>
    </message>
    <message>
        <source>Beschleunigung a</source>
        <translation>Acceleration a</translation>
    </message>
    <message>
        <source>Kurve bleibt bei null</source>
        <translation>Curve stays at zero</translation>
    </message>
    <message>
        <source>Vorzeichen stimmt</source>
        <translation>Sign right</translation>
    </message>
    <message>
        <source>Vorzeichen stimmt nur zum Teil</source>
        <translation>Sign only partly right</translation>
    </message>
    <message>
        <source>Vorzeichen falsch</source>
        <translation>Sign wrong</translation>
    </message>
    <message>
        <source>Kurve etwa %1 zu hoch</source>
        <translation>Curve about %1 too high</translation>
    </message>
    <message>
        <source>Kurve etwa %1 zu tief</source>
        <translation>Curve about %1 too low</translation>
    </message>
    <message>
        <source>Wendepunkte zur rechten Zeit</source>
        <translation>Turning points on time</translation>
    </message>
    <message>
        <source>Wendepunkte etwa %1 zu spät</source>
        <translation>Turning points about %1 late</translation>
    </message>
    <message>
        <source>Wendepunkte etwa %1 zu früh</source>
        <translation>Turning points about %1 early</translation>
    </message>
    <message>
        <source>Steigungen stimmen</source>
        <translation>Slopes right</translation>
    </message>
    <message>
        <source>Steigungen zu steil</source>
        <translation>Slopes too steep</translation>
    </message>
    <message>
        <source>Steigungen zu flach</source>
        <translation>Slopes too flat</translation>
    </message>
    <message>
        <source>Steigungen verkehrt</source>
        <translation>Slopes reversed</translation>
    </message>
    <message>
        <source>Phasen fehlen</source>
        <translation>Phases missing</translation>
    </message>
    <message>
        <source>Vorhersage hier zeichnen</source>
        <translation>Draw the prediction here</translation>
    </message>
    <message>
        <source>%1 bis %2, Δt = %3</source>
        <translation>%1 to %2, Δt = %3</translation>
    </message>
    <message>
        <source>Mittelwert %1, Min. %2, Max. %3</source>
        <translation>mean %1, min. %2, max. %3</translation>
    </message>
    <message>
        <source>Ausgleichsgerade</source>
        <translation>Line of best fit</translation>
    </message>
    <message>
        <source>Ausgleichsparabel</source>
        <translation>Parabola of best fit</translation>
    </message>
    <message>
        <source>R² nicht bestimmt</source>
        <translation>R² not defined</translation>
    </message>
    <message>
        <source>Der Abschnitt ist nur ein Zeitpunkt: keine Steigung</source>
        <translation>The stretch is a single instant: no slope</translation>
    </message>
    <message>
        <source>Zu wenige Werte für eine Ausgleichsgerade: mindestens 2 nötig</source>
        <translation>Too few values for a line of best fit: at least 2 needed</translation>
    </message>
    <message>
        <source>Zu wenige Werte für eine Ausgleichsparabel: mindestens 3 nötig</source>
        <translation>Too few values for a parabola of best fit: at least 3 needed</translation>
    </message>
    <message>
        <source>Die Kurve ist konstant: R² ist nicht bestimmt</source>
        <translation>The curve is constant: R² is not defined</translation>
    </message>
    <message>
        <source>Im Abschnitt fehlen Werte: keine Ausgleichskurve</source>
        <translation>Values are missing in the stretch: no fitted curve</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Anfahren – Fahren – Bremsen</source>
        <translation>Start – drive – brake</translation>
    </message>
    <message>
        <source>Ein Auto steht 2 s, fährt 3 s lang mit 1,5 m/s² an, fährt 4 s gleichförmig und bremst dann in 1 s bis zum Stand. Wie weit fährt es?</source>
        <translation>A car stands for 2 s, starts off at 1.5 m/s² for 3 s, drives uniformly for 4 s and then brakes to a stop in 1 s. How far does it go?</translation>
    </message>
    <message>
        <source>Hin und zurück</source>
        <translation>There and back</translation>
    </message>
    <message>
        <source>Das Auto fährt 4 s mit 2 m/s hin, wartet 2 s und fährt 4 s mit 2 m/s zurück. Wo steht es am Ende?</source>
        <translation>The car drives out at 2 m/s for 4 s, waits 2 s and drives back at 2 m/s for 4 s. Where does it stand in the end?</translation>
    </message>
    <message>
        <source>Umkehr bei konstanter Beschleunigung (senkrechter Wurf)</source>
        <translation>Turning at constant acceleration (vertical throw)</translation>
    </message>
    <message>
        <source>Ein Ball fliegt mit 10 m/s senkrecht nach oben. Wann kehrt er um, und wie hoch kommt er? Die Beschleunigung bleibt −9,81 m/s².</source>
        <translation>A ball flies straight up at 10 m/s. When does it turn, and how high does it get? The acceleration stays −9.81 m/s².</translation>
    </message>
    <message>
        <source>Freier Fall aus 20 m</source>
        <translation>Free fall from 20 m</translation>
    </message>
    <message>
        <source>Ein Stein fällt aus 20 m Höhe. Nach welcher Zeit und mit welcher Geschwindigkeit kommt er unten an?</source>
        <translation>A stone falls from a height of 20 m. After what time and at what speed does it reach the ground?</translation>
    </message>
    <message>
        <source>Bremsweg bei 50 km/h mit Reaktionszeit</source>
        <translation>Stopping distance at 50 km/h with reaction time</translation>
    </message>
    <message>
        <source>Ein Auto fährt 50 km/h. Die Fahrerin reagiert nach 1 s und bremst mit 8 m/s². Wie lang sind Reaktionsweg und Bremsweg?</source>
        <translation>A car drives at 50 km/h. The driver reacts after 1 s and brakes at 8 m/s². How long are the reaction and braking distances?</translation>
    </message>
    <message>
        <source>Gleichförmig mit Pause</source>
        <translation>Uniform with a pause</translation>
    </message>
    <message>
        <source>Eine Radfahrerin fährt 4 s mit 1,5 m/s, hält 2 s an einer Ampel und fährt dann 4 s weiter. Wie groß ist ihre mittlere Geschwindigkeit?</source>
        <translation>A cyclist rides at 1.5 m/s for 4 s, stops 2 s at traffic lights and then rides on for 4 s. What is her mean velocity?</translation>
    </message>
    <message>
        <source>Anfahren mit 2 m/s² auf 100 m</source>
        <translation>Starting off at 2 m/s² over 100 m</translation>
    </message>
    <message>
        <source>Ein Auto fährt mit 2 m/s² an. Nach welcher Zeit hat es 100 m zurückgelegt, und wie schnell ist es dann?</source>
        <translation>A car starts off at 2 m/s². After what time has it covered 100 m, and how fast is it then?</translation>
    </message>
    <message>
        <source>Aufzug: anfahren, fahren, bremsen</source>
        <translation>Lift: start, ride, brake</translation>
    </message>
    <message>
        <source>Ein Aufzug fährt mit 1 m/s² an, fährt 10 s mit 1,5 m/s und hält in 1,5 s an. Wie viele Meter fährt er, etwa wie viele Stockwerke?</source>
        <translation>A lift starts off at 1 m/s², rides at 1.5 m/s for 10 s and stops in 1.5 s. How many metres does it ride, about how many floors?</translation>
    </message>
    <message>
        <source>Messung: 100 m von Usain Bolt (Berlin 2009)</source>
        <translation>Measured: Usain Bolt&apos;s 100 m (Berlin 2009)</translation>
    </message>
    <message>
        <source>Echte Messung: Usain Bolts Weltrekord (9,58 s), gemessen an jeder 10-m-Marke. Wann war er am schnellsten, und wie schnell?</source>
        <translation>A real measurement: Usain Bolt&apos;s world record (9.58 s), timed at every 10 m mark. When was he fastest, and how fast?</translation>
    </message>
</context>
<context>
    <name>ExerciseDialogs</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FileTexts</name>
    <message>
        <source>In Zeile %1 steht „%2“, diese Zahl liegt außerhalb des Zahlenbereichs.</source>
        <translation>Line %1 holds “%2”, a number out of range.</translation>
    </message>
    <message>
        <source>In Zeile %1 steht „%2“, das ist keine Zahl.</source>
        <translation>Line %1 holds “%2”, which is not a number.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Das ist keine Textdatei: Sie enthält Binärdaten wie Null-Bytes.</source>
        <translation>This is not a text file: it contains binary data such as null bytes.</translation>
    </message>
    <message>
        <source>Die Tabelle hat mehr als %1 Spalten.</source>
        <translation>The table has more than %1 columns.</translation>
    </message>
    <message>
        <source>Spalte %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>Zeile %1 hat mehr Spalten als %2 (%3).</source>
        <translation>Line %1 has more columns than %2 (%3).</translation>
    </message>
    <message>
        <source>die Kopfzeile</source>
        <translation>the header line</translation>
    </message>
    <message>
        <source>die erste Zeile</source>
        <translation>the first line</translation>
    </message>
    <message>
        <source>Die Zeit muss von Zeile zu Zeile zunehmen, in Zeile %1 folgt aber %2 s auf %3 s.</source>
        <translation>The time must increase from line to line, but in line %1, %2 s follows %3 s.</translation>
    </message>
    <message>
        <source>Die Tabelle hat mehr als %1 Zeilen mit Messwerten, so viele werden nicht gelesen.</source>
        <translation>The table has more than %1 lines of measured values; that many are not read.</translation>
    </message>
    <message>
        <source>Die Tabelle hat %1 mit einer Zeit, nötig sind mindestens zwei.</source>
        <translation>The table has %1 with a time; at least two are needed.</translation>
    </message>
    <message>
        <source>keine Zeile</source>
        <translation>no line</translation>
    </message>
    <message>
        <source>nur eine Zeile</source>
        <translation>only one line</translation>
    </message>
    <message>
        <source>Die Tabelle hat neben der Zeit keine Spalte mit Messwerten.</source>
        <translation>Besides the time, the table has no column of measured values.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gelesen werden: %2</source>
        <translation>The file “%1” could not be read: %2</translation>
    </message>
    <message>
        <source>Sie ist %1 MB groß, gelesen werden Dateien bis %2 MB.</source>
        <translation>It is %1 MB in size; files up to %2 MB are read.</translation>
    </message>
    <message>
        <source>Es fehlt die Berechtigung, ihren Ordner zu öffnen.</source>
        <translation>There is no permission to open its folder.</translation>
    </message>
    <message>
        <source>Sie existiert nicht.</source>
        <translation>It does not exist.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>Es fehlt die Berechtigung, sie zu lesen.</source>
        <translation>There is no permission to read it.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht öffnen (%1).</source>
        <translation>It cannot be opened (%1).</translation>
    </message>
    <message>
        <source>Sie ist größer als %1 MB, so große Dateien werden nicht gelesen.</source>
        <translation>It is larger than %1 MB; files that large are not read.</translation>
    </message>
    <message>
        <source>Beim Lesen ist ein Fehler aufgetreten (%1).</source>
        <translation>An error occurred while reading (%1).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht als Messreihe gelesen werden: %2</source>
        <translation>The file “%1” could not be read as a series of measurements: %2</translation>
    </message>
    <message>
        <source>In Zeile %1 fehlt der Wert für %2.</source>
        <translation>Line %1 lacks the value for %2.</translation>
    </message>
    <message>
        <source>Eine gespeicherte Bewegung braucht %1 Zeilen, die Datei hat %2.</source>
        <translation>A saved motion needs %1 lines; the file has %2.</translation>
    </message>
    <message>
        <source>Zeile %1 hat mehr als vier Werte, erwartet sind t, s, v und a.</source>
        <translation>Line %1 has more than four values; t, s, v and a are expected.</translation>
    </message>
    <message>
        <source>Zeile %1 hat nur %2 %3, erwartet sind t, s, v und a.</source>
        <translation>Line %1 has only %2 %3; t, s, v and a are expected.</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>value</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>values</translation>
    </message>
    <message>
        <source>Sie ist nur %1 %2 lang, nötig sind mindestens %3 Bytes.</source>
        <translation>It is only %1 %2 long; at least %3 bytes are needed.</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Die Datei ist kein Lorvento-Dokument oder sie ist beschädigt.</source>
        <translation>The file is not a Lorvento document, or it is damaged.</translation>
    </message>
    <message>
        <source>Die Abschnitte der Bewegung in dieser Datei sind beschädigt; die Datei wird nicht geöffnet.</source>
        <translation>The phases of the motion in this file are damaged; the file is not opened.</translation>
    </message>
    <message>
        <source>Die Formel der Bewegung in dieser Datei ist beschädigt; die Datei wird nicht geöffnet.</source>
        <translation>The formula of the motion in this file is damaged; the file is not opened.</translation>
    </message>
    <message>
        <source>Das ZIP-Archiv ist beschädigt.</source>
        <translation>The ZIP archive is damaged.</translation>
    </message>
    <message>
        <source>Das ist eine OpenDocument-Datei. Bitte die Tabelle als CSV speichern.</source>
        <translation>This is an OpenDocument file. Please save the table as CSV.</translation>
    </message>
    <message>
        <source>Das ZIP-Archiv enthält keine Tabelle (.csv, .txt oder .tsv).</source>
        <translation>The ZIP archive holds no table (.csv, .txt or .tsv).</translation>
    </message>
    <message>
        <source>Die Tabelle „%1“ im ZIP-Archiv ist verschlüsselt.</source>
        <translation>The table “%1” in the ZIP archive is encrypted.</translation>
    </message>
    <message>
        <source>Die Tabelle „%1“ im ZIP-Archiv ist größer als %2 MB, so große Tabellen werden nicht gelesen.</source>
        <translation>The table “%1” in the ZIP archive is larger than %2 MB; tables that large are not read.</translation>
    </message>
    <message>
        <source>Das Tabellenblatt ist größer als %1 MB, so große Tabellen werden nicht gelesen.</source>
        <translation>The sheet is larger than %1 MB; tables that large are not read.</translation>
    </message>
    <message>
        <source>Das Tabellenblatt der Arbeitsmappe ist beschädigt.</source>
        <translation>The workbook&apos;s sheet is damaged.</translation>
    </message>
    <message>
        <source>Die Excel-Arbeitsmappe ist beschädigt.</source>
        <translation>The Excel workbook is damaged.</translation>
    </message>
    <message>
        <source>Die Excel-Arbeitsmappe ist verschlüsselt.</source>
        <translation>The Excel workbook is encrypted.</translation>
    </message>
    <message>
        <source>Die Excel-Arbeitsmappe ist größer als %1 MB, so große Tabellen werden nicht gelesen.</source>
        <translation>The Excel workbook is larger than %1 MB; tables that large are not read.</translation>
    </message>
    <message>
        <source>Die Tabelle „%1“ in der Datei „%2“ konnte nicht als Messreihe gelesen werden: %3</source>
        <translation>The table “%1” in the file “%2” could not be read as a measurement: %3</translation>
    </message>
</context>
<context>
    <name>FirstStepsPage</name>
    <message>
        <source>Erste Schritte</source>
        <translation>First steps</translation>
    </message>
    <message>
        <source>Beim Start nicht mehr zeigen</source>
        <translation>Do not show at start again</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Willkommen bei Lorvento&lt;/h3&gt;&lt;p&gt;Oben steht ein Spielzeugauto auf seiner Bahn. Die Diagramme darunter zeigen seinen Ort s, seine Geschwindigkeit v und, mit „Beschleunigung“, seine Beschleunigung a über der Zeit.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Eine Bewegung entsteht auf drei Wegen:&lt;/b&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Zeichnen:&lt;/b&gt; mit der linken Maustaste eine Kurve in ein Diagramm zeichnen (mit der rechten eine gerade Linie). Die beiden anderen Kurven folgen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Das Auto ziehen:&lt;/b&gt; das Auto mit der Maus über die Bahn ziehen; die Bewegung wird aufgenommen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Einen Balken halten:&lt;/b&gt; den Balken rechts neben einem Diagramm drücken und halten; so gibt man Ort, Geschwindigkeit oder Beschleunigung vor.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;&lt;b&gt;„abfahren!“&lt;/b&gt; spielt die Bewegung ab: das Auto fährt sie, die Zeiger zeigen v und a.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Übungen&lt;/b&gt; (Ansicht → Übungen): bei der Vorhersage (F5) erst vermuten, dann aufdecken; bei der Fahraufgabe (F8) eine vorgegebene Bewegung nachfahren.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Längere Bewegungen&lt;/b&gt; und größere Bahnen: Ansicht → Maßstab (Strg+M). Alle Tasten: Hilfe → Tastenkürzel (F1).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Welcome to Lorvento&lt;/h3&gt;&lt;p&gt;At the top a toy car stands on its track. The diagrams below show its position s, its velocity v and, with “Acceleration”, its acceleration a over time.&lt;/p&gt;&lt;p&gt;&lt;b&gt;A motion comes about in three ways:&lt;/b&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Drawing:&lt;/b&gt; draw a curve into a diagram with the left mouse button (a straight line with the right one). The other two curves follow.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dragging the car:&lt;/b&gt; drag the car along the track with the mouse; the motion is recorded.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Holding a bar:&lt;/b&gt; press and hold the bar right of a diagram; it sets position, velocity or acceleration.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;&lt;b&gt;“Go!”&lt;/b&gt; plays the motion: the car drives it, the dials show v and a.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Exercises&lt;/b&gt; (View → Exercises): in a prediction (F5) guess first, then reveal; in a driving task (F8) drive a given motion.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Longer motions&lt;/b&gt; and larger tracks: View → Scale (Ctrl+M). All keys: Help → Keyboard Shortcuts (F1).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>FormulaTexts</name>
    <message>
        <source>Zeichen %1: %2</source>
        <translation>Character %1: %2</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen %1</source>
        <translation>unexpected character %1</translation>
    </message>
    <message>
        <source>die Bedingung ist nicht lesbar (etwa „t &lt; 3“ oder „2 ≤ t &lt; 5“)</source>
        <translation>the condition cannot be read (such as “t &lt; 3” or “2 ≤ t &lt; 5”)</translation>
    </message>
    <message>
        <source>hier fehlt ein Ausdruck</source>
        <translation>an expression is missing here</translation>
    </message>
    <message>
        <source>%1 steht hier falsch</source>
        <translation>%1 is out of place here</translation>
    </message>
    <message>
        <source>unbekannter Name %1</source>
        <translation>unknown name %1</translation>
    </message>
    <message>
        <source>Klammer „)“ ohne „(“</source>
        <translation>bracket “)” without “(”</translation>
    </message>
    <message>
        <source>Klammer fehlt</source>
        <translation>bracket missing</translation>
    </message>
    <message>
        <source>hier fehlt noch ein Teil der Formel</source>
        <translation>part of the formula is still missing here</translation>
    </message>
    <message>
        <source>%1 nimmt genau einen Wert in Klammern</source>
        <translation>%1 takes exactly one value in brackets</translation>
    </message>
    <message>
        <source>nach %1 fehlt „(“</source>
        <translation>“(” is missing after %1</translation>
    </message>
    <message>
        <source>Die Formel ist zu lang (mehr als %1 Zeichen).</source>
        <translation>The formula is too long (more than %1 characters).</translation>
    </message>
    <message>
        <source>Die Formel ist leer.</source>
        <translation>The formula is empty.</translation>
    </message>
    <message>
        <source>nach einem Abschnitt ohne Bedingung gilt keiner mehr</source>
        <translation>no piece applies after a piece without a condition</translation>
    </message>
    <message>
        <source>Für t = %1 s gilt keiner der Abschnitte.</source>
        <translation>None of the pieces applies for t = %1 s.</translation>
    </message>
    <message>
        <source>Division durch 0 bei t = %1 s</source>
        <translation>Division by 0 at t = %1 s</translation>
    </message>
    <message>
        <source>Wert nicht endlich bei t = %1 s</source>
        <translation>Value not finite at t = %1 s</translation>
    </message>
    <message>
        <source>Wert zu groß bei t = %1 s</source>
        <translation>Value too large at t = %1 s</translation>
    </message>
    <message>
        <source>die Formel ist für %1(t), hier ist %2(t) gefragt</source>
        <translation>the formula is for %1(t), %2(t) is asked for here</translation>
    </message>
    <message>
        <source>der Startwert ist für %1, hier ist %2 gefragt</source>
        <translation>the start value is for %1, %2 is asked for here</translation>
    </message>
    <message>
        <source>Es fehlt der Startwert.</source>
        <translation>The start value is missing.</translation>
    </message>
    <message>
        <source>ein Startwert hängt nicht von t ab</source>
        <translation>a start value does not depend on t</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Linke Maustaste: freihand zeichnen · rechte Maustaste: gerade Linie · Strg: waagrecht</source>
        <translation>Left button: draw freehand · right button: straight line · Ctrl: horizontal</translation>
    </message>
    <message>
        <source>Startwert von s</source>
        <translation>Start value of s</translation>
    </message>
    <message>
        <source>Verschiebt die ganze Ortskurve (Pfeiltasten oder Mausrad).</source>
        <translation>Shifts the whole position curve (arrow keys or mouse wheel).</translation>
    </message>
    <message>
        <source>Startwert von v</source>
        <translation>Start value of v</translation>
    </message>
    <message>
        <source>Verschiebt die ganze Geschwindigkeitskurve (Pfeiltasten oder Mausrad).</source>
        <translation>Shifts the whole velocity curve (arrow keys or mouse wheel).</translation>
    </message>
    <message>
        <source>Startwert von a</source>
        <translation>Start value of a</translation>
    </message>
    <message>
        <source>Verschiebt die ganze Beschleunigungskurve (Pfeiltasten oder Mausrad).</source>
        <translation>Shifts the whole acceleration curve (arrow keys or mouse wheel).</translation>
    </message>
    <message>
        <source>Ort s live vorgeben</source>
        <translation>Set position s live</translation>
    </message>
    <message>
        <source>Gedrückt halten und ziehen: nimmt den Ort s in Echtzeit auf.</source>
        <translation>Hold and drag: records position s in real time.</translation>
    </message>
    <message>
        <source>Geschwindigkeit v live vorgeben</source>
        <translation>Set velocity v live</translation>
    </message>
    <message>
        <source>Gedrückt halten und ziehen: nimmt die Geschwindigkeit v in Echtzeit auf.</source>
        <translation>Hold and drag: records velocity v in real time.</translation>
    </message>
    <message>
        <source>Beschleunigung a live vorgeben</source>
        <translation>Set acceleration a live</translation>
    </message>
    <message>
        <source>Gedrückt halten und ziehen: nimmt die Beschleunigung a in Echtzeit auf.</source>
        <translation>Hold and drag: records acceleration a in real time.</translation>
    </message>
    <message>
        <source>Bewegung abspielen (Leertaste)</source>
        <translation>Play the motion (Space)</translation>
    </message>
    <message>
        <source>Das Auto fährt die gezeichnete Bewegung ab.</source>
        <translation>The car drives the motion you drew.</translation>
    </message>
    <message>
        <source>Bewegung aufnehmen</source>
        <translation>Record a motion</translation>
    </message>
    <message>
        <source>Zehn Sekunden Aufnahme: das Auto ziehen oder einen Balken rechts halten.</source>
        <translation>Ten seconds of recording: drag the car or hold a bar on the right.</translation>
    </message>
    <message>
        <source>Alles auf null</source>
        <translation>Everything to zero</translation>
    </message>
    <message>
        <source>Setzt alle drei Kurven auf null und das Auto an den Start.</source>
        <translation>Sets all three curves to zero and the car back to the start.</translation>
    </message>
    <message>
        <source>Glättet die Geschwindigkeit; Ort und Beschleunigung folgen.</source>
        <translation>Smooths the velocity; position and acceleration follow.</translation>
    </message>
    <message>
        <source>Beschleunigung zeigen</source>
        <translation>Show acceleration</translation>
    </message>
    <message>
        <source>Zeigt das Beschleunigungsdiagramm und den Beschleunigungsmesser.</source>
        <translation>Shows the acceleration diagram and the accelerometer.</translation>
    </message>
    <message>
        <source>Gröbere Skala</source>
        <translation>Coarser scale</translation>
    </message>
    <message>
        <source>v bis ±25 m/s, a bis ±50 m/s² statt ±10.</source>
        <translation>v up to ±25 m/s, a up to ±50 m/s² instead of ±10.</translation>
    </message>
    <message>
        <source>Zeigt die Geschwindigkeit des Autos.</source>
        <translation>Shows the car&apos;s velocity.</translation>
    </message>
    <message>
        <source>Der Duftbaum pendelt mit der Beschleunigung.</source>
        <translation>The air freshener swings with the acceleration.</translation>
    </message>
    <message>
        <source>Ziehen: zu einem Zeitpunkt springen (wenn keine Fahrt läuft).</source>
        <translation>Drag: jump to a moment (while no run is going).</translation>
    </message>
    <message>
        <source>Auto mit der linken Maustaste ziehen: nimmt den Ort s in Echtzeit auf.</source>
        <translation>Drag the car with the left button: records position s in real time.</translation>
    </message>
    <message>
        <source>Glättet v; s und a folgen. Macht gezogene Aufnahmen lesbar.</source>
        <translation>Smooths v; s and a follow. Makes dragged recordings readable.</translation>
    </message>
    <message>
        <source>v bis ±%1 %2, a bis ±%3 m/s² statt ±%4 %2 und ±%5 m/s².</source>
        <translation>v up to ±%1 %2, a up to ±%3 m/s² instead of ±%4 %2 and ±%5 m/s².</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>%1 (unverändert)</source>
        <translation>%1 (unchanged)</translation>
    </message>
    <message>
        <source>Messwerte importieren</source>
        <translation>Import measured values</translation>
    </message>
    <message>
        <source>%1 bis %2, %3 Zeilen</source>
        <translation>%1 to %2, %3 rows</translation>
    </message>
    <message>
        <source>Spalte und Größe bitte prüfen: die Überschrift wurde nicht erkannt.</source>
        <translation>Please check column and quantity: the heading was not recognised.</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Messwerte:</source>
        <translation>Measured values:</translation>
    </message>
    <message>
        <source>Spalte:</source>
        <translation>Column:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Einheit:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Beginn bei:</source>
        <translation>Start at:</translation>
    </message>
    <message>
        <source>Die Spalte wird auf %1 mit 750 Werten umgerechnet; </source>
        <translation>The column is resampled to %1 with 750 values; </translation>
    </message>
    <message>
        <source>danach gilt der letzte Wert.</source>
        <translation>after it the last value holds.</translation>
    </message>
    <message>
        <source>Messwerte nach %1 bleiben weg.</source>
        <translation>values after %1 are left out.</translation>
    </message>
    <message>
        <source>laut Kopfzeile</source>
        <translation>as the header says</translation>
    </message>
    <message>
        <source>erkannt: ganze Zahlen über 1000, also ms</source>
        <translation>judged: whole numbers above 1000, so ms</translation>
    </message>
    <message>
        <source>ohne Angabe, als s gelesen</source>
        <translation>not given, read as s</translation>
    </message>
    <message>
        <source>Bei 0 beginnen</source>
        <translation>Start at 0</translation>
    </message>
    <message>
        <source>Der erste Wert des Ausschnitts wird von allen abgezogen.</source>
        <translation>The first value of the stretch is subtracted from all.</translation>
    </message>
    <message>
        <source>ohne g</source>
        <translation>without g</translation>
    </message>
    <message>
        <source>Die Erdbeschleunigung (9,81 m/s²), die ein liegendes Handy in Ruhe misst, wird abgezogen.</source>
        <translation>The gravity (9.81 m/s²) that a phone lying at rest measures is subtracted.</translation>
    </message>
    <message>
        <source>letzten Wert halten</source>
        <translation>hold the last value</translation>
    </message>
    <message>
        <source>Zeit in:</source>
        <translation>Time in:</translation>
    </message>
    <message>
        <source>Dauer:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>Startwerte:</source>
        <translation>Start values:</translation>
    </message>
    <message>
        <source>s₀:</source>
        <translation>s₀:</translation>
    </message>
    <message>
        <source>v₀:</source>
        <translation>v₀:</translation>
    </message>
    <message>
        <source>Nach den Messwerten:</source>
        <translation>After the measured values:</translation>
    </message>
    <message>
        <source>danach ist v = 0: das Auto hält an.</source>
        <translation>after them v = 0: the car stops.</translation>
    </message>
    <message>
        <source>danach ist a = 0: das Auto fährt mit seiner letzten Geschwindigkeit weiter.</source>
        <translation>after them a = 0: the car goes on at its last velocity.</translation>
    </message>
    <message>
        <source>erkannt: Zeitstempel, ab der ersten Zeile gezählt</source>
        <translation>detected: timestamps, counted from the first row</translation>
    </message>
    <message>
        <source>Richtung umkehren</source>
        <translation>Reverse direction</translation>
    </message>
    <message>
        <source>Alle Werte mit −1 malnehmen: für einen Sensor, der gegen die Fahrtrichtung zeigte.</source>
        <translation>Multiply every value by −1: for a sensor that faced against the direction of travel.</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Das blaue Band ist der Ausschnitt, der importiert wird: ziehen verschiebt ihn, an seinen Rändern ziehen ändert Beginn und Dauer (auch mit ←, →, + und −).</source>
        <translation>The blue band is the stretch that is imported: dragging moves it, dragging its edges changes start and duration (also with ←, →, + and −).</translation>
    </message>
    <message>
        <source>%1 s ab %2 s</source>
        <translation>%1 s from %2 s</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Beschleunigung in m/s²</source>
        <translation>Acceleration in m/s²</translation>
    </message>
    <message>
        <source>Ort s in m</source>
        <translation>Position s in m</translation>
    </message>
    <message>
        <source>Geschwindigkeit v in m/s</source>
        <translation>Velocity v in m/s</translation>
    </message>
    <message>
        <source>Maustasten vertauschen</source>
        <translation>Swap mouse buttons</translation>
    </message>
    <message>
        <source>laden</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>s glätten</source>
        <translation>Smooth s</translation>
    </message>
    <message>
        <source>v glätten</source>
        <translation>Smooth v</translation>
    </message>
    <message>
        <source>abfahren!</source>
        <translation>Go!</translation>
    </message>
    <message>
        <source>Kurven glätten</source>
        <translation>Smooth curves</translation>
    </message>
    <message>
        <source>kleiner skalieren</source>
        <translation>Coarser scale</translation>
    </message>
    <message>
        <source>Beschleunigung </source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>aufnehmen</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Geschwindigkeit v in km/h</source>
        <translation>Velocity v in km/h</translation>
    </message>
</context>
<context>
    <name>LiveDialog</name>
    <message>
        <source>Live-Messung (phyphox)</source>
        <translation>Live measurement (phyphox)</translation>
    </message>
    <message>
        <source>Schalte in phyphox im Menü des Experiments „Fernzugriff erlauben“ ein und gib die Adresse ein, die das Telefon dann zeigt. Telefon und Rechner müssen im selben Netz sein.</source>
        <translation>In phyphox, switch on “Allow remote access” in the experiment&apos;s menu and enter the address the phone then shows. Phone and computer must be on the same network.</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Ort s (m)</source>
        <translation>Position s (m)</translation>
    </message>
    <message>
        <source>Geschwindigkeit v (m/s)</source>
        <translation>Velocity v (m/s)</translation>
    </message>
    <message>
        <source>Beschleunigung a (m/s²)</source>
        <translation>Acceleration a (m/s²)</translation>
    </message>
    <message>
        <source>Aufnehmen als:</source>
        <translation>Record as:</translation>
    </message>
    <message>
        <source>Verbinde mit %1 …</source>
        <translation>Connecting to %1 …</translation>
    </message>
    <message>
        <source>Experiment: %1</source>
        <translation>Experiment: %1</translation>
    </message>
    <message>
        <source>Starte die Messung …</source>
        <translation>Starting the measurement …</translation>
    </message>
    <message>
        <source>Aufnahme &amp;starten</source>
        <translation>&amp;Start recording</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Sprache der Oberfläche: de oder en</source>
        <translation>Interface language: de or en</translation>
    </message>
    <message>
        <source>Lorvento: Ort, Geschwindigkeit und Beschleunigung eines Spielzeugautos zeichnen, abspielen und aufnehmen.</source>
        <translation>Lorvento: draw, play and record the position, velocity and acceleration of a toy car.</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Zeigt die Versionsnummer an.</source>
        <translation>Shows the version number.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Eine gespeicherte Bewegung oder Messdaten (CSV), die geöffnet werden.</source>
        <translation>A saved motion or measured data (CSV) to open.</translation>
    </message>
    <message>
        <source>[DATEI]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>Unbekannte Sprache „%1“: de oder en.</source>
        <translation>Unknown language “%1”: de or en.</translation>
    </message>
    <message>
        <source>Es kann nur eine Datei geöffnet werden.</source>
        <translation>Only one file can be opened.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Linke Maustaste in einem Diagramm</source>
        <translation>Left button in a diagram</translation>
    </message>
    <message>
        <source>freihand zeichnen</source>
        <translation>draw freehand</translation>
    </message>
    <message>
        <source>Rechte Maustaste in einem Diagramm</source>
        <translation>Right button in a diagram</translation>
    </message>
    <message>
        <source>gerade Linie vom Druckpunkt bis zum Loslassen</source>
        <translation>straight line from where you press to where you release</translation>
    </message>
    <message>
        <source>Strg beim Zeichnen</source>
        <translation>Ctrl while drawing</translation>
    </message>
    <message>
        <source>waagrecht: die Höhe bleibt</source>
        <translation>horizontal: the height stays</translation>
    </message>
    <message>
        <source>Auto mit der linken Maustaste ziehen</source>
        <translation>Drag the car with the left button</translation>
    </message>
    <message>
        <source>Bewegung aufnehmen</source>
        <translation>record a motion</translation>
    </message>
    <message>
        <source>Balken rechts neben einem Diagramm drücken und halten</source>
        <translation>Press and hold the bar right of a diagram</translation>
    </message>
    <message>
        <source>Bewegung aufnehmen: Ort, Geschwindigkeit oder Beschleunigung</source>
        <translation>record a motion: position, velocity or acceleration</translation>
    </message>
    <message>
        <source>Pfeiltasten, Bild↑, Bild↓ auf einem Startwert-Balken</source>
        <translation>Arrow keys, Page Up, Page Down on a start-value bar</translation>
    </message>
    <message>
        <source>die ganze Kurve verschieben</source>
        <translation>shift the whole curve</translation>
    </message>
    <message>
        <source>Tab, Umschalt+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>zum nächsten, vorigen Bedienelement</source>
        <translation>to the next, previous control</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>den Knopf mit dem Fokus drücken</source>
        <translation>press the button that has the focus</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Übungen</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen …</source>
        <translation>&amp;Open …</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter …</source>
        <translation>Save &amp;As …</translation>
    </message>
    <message>
        <source>&amp;Messdaten importieren …</source>
        <translation>&amp;Import Measured Data …</translation>
    </message>
    <message>
        <source>&amp;Bild exportieren …</source>
        <translation>&amp;Export Picture …</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Bild &amp;kopieren</source>
        <translation>Copy &amp;Picture</translation>
    </message>
    <message>
        <source>&amp;Daten kopieren</source>
        <translation>Copy &amp;Data</translation>
    </message>
    <message>
        <source>Abspielen / &amp;Pause</source>
        <translation>Play / &amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Anhalten</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Einen Schritt &amp;zurück</source>
        <translation>Step &amp;Back</translation>
    </message>
    <message>
        <source>Einen Schritt &amp;vor</source>
        <translation>Step &amp;Forward</translation>
    </message>
    <message>
        <source>Zehn Schritte zurück</source>
        <translation>Ten Steps Back</translation>
    </message>
    <message>
        <source>Zehn Schritte vor</source>
        <translation>Ten Steps Forward</translation>
    </message>
    <message>
        <source>&amp;Werte anzeigen</source>
        <translation>Show &amp;Values</translation>
    </message>
    <message>
        <source>&amp;Tangente und Flächen</source>
        <translation>&amp;Tangent and Areas</translation>
    </message>
    <message>
        <source>&amp;Vorherige Bewegung zeigen</source>
        <translation>Show P&amp;revious Motion</translation>
    </message>
    <message>
        <source>&amp;Vorhersage …</source>
        <translation>&amp;Prediction …</translation>
    </message>
    <message>
        <source>&amp;Aufdecken</source>
        <translation>&amp;Reveal</translation>
    </message>
    <message>
        <source>Vorhersage &amp;beenden</source>
        <translation>&amp;End Prediction</translation>
    </message>
    <message>
        <source>&amp;Fahraufgabe …</source>
        <translation>&amp;Driving Task …</translation>
    </message>
    <message>
        <source>Fahraufgabe b&amp;eenden</source>
        <translation>End Driving Tas&amp;k</translation>
    </message>
    <message>
        <source>&amp;Beschleunigung</source>
        <translation>&amp;Acceleration</translation>
    </message>
    <message>
        <source>&amp;kleiner skalieren</source>
        <translation>&amp;Coarser Scale</translation>
    </message>
    <message>
        <source>&amp;Tastenkürzel</source>
        <translation>&amp;Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>Ü&amp;ber Lorvento</source>
        <translation>&amp;About Lorvento</translation>
    </message>
    <message>
        <source>Maus und Tasten</source>
        <translation>Mouse and keys</translation>
    </message>
    <message>
        <source>Menüs</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>Über Lorvento</source>
        <translation>About Lorvento</translation>
    </message>
    <message>
        <source>Ort, Geschwindigkeit und Beschleunigung eines Spielzeugautos: zeichnen, abspielen und aufnehmen.</source>
        <translation>Position, velocity and acceleration of a toy car: draw them, play them and record them.</translation>
    </message>
    <message>
        <source>&amp;Dicke Linien</source>
        <translation>T&amp;hick Lines</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>&amp;Vollbild</source>
        <translation>&amp;Full Screen</translation>
    </message>
    <message>
        <source>&amp;Größer</source>
        <translation>&amp;Larger</translation>
    </message>
    <message>
        <source>&amp;Kleiner</source>
        <translation>&amp;Smaller</translation>
    </message>
    <message>
        <source>Pfeiltasten: Startwert %1</source>
        <translation>Arrow keys: Start value %1</translation>
    </message>
    <message>
        <source>Aufnahme</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Tipp: „Kurven glätten“ macht v und a lesbar.</source>
        <translation>Tip: “Smooth curves” makes v and a readable.</translation>
    </message>
    <message>
        <source>Eine Zehntelsekunde zurück</source>
        <translation>A tenth of a second back</translation>
    </message>
    <message>
        <source>Eine Zehntelsekunde vor</source>
        <translation>A tenth of a second forward</translation>
    </message>
    <message>
        <source>Eine Sekunde zurück</source>
        <translation>One second back</translation>
    </message>
    <message>
        <source>Eine Sekunde vor</source>
        <translation>One second forward</translation>
    </message>
    <message>
        <source>Aufnahme beginnt mit der ersten &amp;Bewegung</source>
        <translation>Recording starts with the first &amp;move</translation>
    </message>
    <message>
        <source>Aufnahmen &amp;glätten</source>
        <translation>&amp;Smooth recordings</translation>
    </message>
    <message>
        <source>&amp;Tabelle für Tabellenkalkulation …</source>
        <translation>&amp;Table for a spreadsheet …</translation>
    </message>
    <message>
        <source>Bewegungstabelle e&amp;xportieren …</source>
        <translation>E&amp;xport motion table …</translation>
    </message>
    <message>
        <source>&amp;Maßstab …</source>
        <translation>&amp;Scale …</translation>
    </message>
    <message>
        <source>Linke Maustaste auf den Zeitmarken unter den Diagrammen</source>
        <translation>Left mouse button on the time labels below the diagrams</translation>
    </message>
    <message>
        <source>durch die Bewegung fahren: Auto, Zeitlinie und Werte zu diesem Zeitpunkt</source>
        <translation>scrub through the motion: car, time line and values at that moment</translation>
    </message>
    <message>
        <source>„abfahren!“</source>
        <translation>“Go!”</translation>
    </message>
    <message>
        <source>die Bewegung abspielen: das Auto fährt sie, die Zeiger zeigen v und a</source>
        <translation>play the motion: the car drives it, the dials show v and a</translation>
    </message>
    <message>
        <source>„aufnehmen“</source>
        <translation>“Record”</translation>
    </message>
    <message>
        <source>eine Aufnahme starten: bis zu ihrem Ende gibt das gezogene Auto oder ein gehaltener Balken die Bewegung vor</source>
        <translation>start a recording: until it ends, the dragged car or a held bar sets the motion</translation>
    </message>
    <message>
        <source>„Reset“</source>
        <translation>“Reset”</translation>
    </message>
    <message>
        <source>alle Kurven auf null, das Auto zurück auf 0 m</source>
        <translation>all curves to zero, the car back to 0 m</translation>
    </message>
    <message>
        <source>„Kurven glätten“</source>
        <translation>“Smooth curves”</translation>
    </message>
    <message>
        <source>die Geschwindigkeit glätten; Ort und Beschleunigung folgen ihr</source>
        <translation>smooth the velocity; position and acceleration follow it</translation>
    </message>
    <message>
        <source>&amp;Erste Schritte</source>
        <translation>&amp;First steps</translation>
    </message>
    <message>
        <source>Umschalt + linke Maustaste in einem Diagramm ziehen</source>
        <translation>Shift + drag with the left mouse button in a diagram</translation>
    </message>
    <message>
        <source>einen Zeitabschnitt auswählen: Werte an den Enden, Änderung, Mittelwert, Minimum, Maximum und Sekante</source>
        <translation>select a stretch of time: values at the ends, change, mean, minimum, maximum and secant</translation>
    </message>
    <message>
        <source>Klick in ein Diagramm, solange ein Zeitabschnitt ausgewählt ist</source>
        <translation>Click into a diagram while a stretch of time is selected</translation>
    </message>
    <message>
        <source>die Auswahl aufheben, ohne zu zeichnen</source>
        <translation>clear the selection without drawing</translation>
    </message>
    <message>
        <source>Esc, solange keine Bewegung läuft</source>
        <translation>Esc while no motion runs</translation>
    </message>
    <message>
        <source>die Auswahl aufheben</source>
        <translation>clear the selection</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Beispiele</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>&amp;Live-Messung (phyphox) …</source>
        <translation>&amp;Live measurement (phyphox) …</translation>
    </message>
    <message>
        <source>Bewegung aus &amp;Abschnitten …</source>
        <translation>Motion from &amp;phases …</translation>
    </message>
    <message>
        <source>Start&amp;wert eingeben …</source>
        <translation>Enter start &amp;value …</translation>
    </message>
    <message>
        <source>Bereich &amp;wählen</source>
        <translation>Select &amp;stretch</translation>
    </message>
    <message>
        <source>Auswahl: Ende einen Schritt zurück</source>
        <translation>Selection: end one step back</translation>
    </message>
    <message>
        <source>Auswahl: Ende einen Schritt vor</source>
        <translation>Selection: end one step on</translation>
    </message>
    <message>
        <source>Ausgleichs&amp;gerade</source>
        <translation>Line of best &amp;fit</translation>
    </message>
    <message>
        <source>Ausgleichs&amp;parabel</source>
        <translation>&amp;Parabola of best fit</translation>
    </message>
    <message>
        <source>Auswahl &amp;aufheben</source>
        <translation>&amp;Clear selection</translation>
    </message>
    <message>
        <source>W&amp;ertetabelle …</source>
        <translation>&amp;Value table …</translation>
    </message>
    <message>
        <source>Startwert eingeben</source>
        <translation>Enter start value</translation>
    </message>
    <message>
        <source>Startwert, zum Beispiel „s₀ = 2 m“, „v₀ = 1,5 m/s“ oder „v₀ = 36 km/h“:</source>
        <translation>Start value, for example “s₀ = 2 m”, “v₀ = 1.5 m/s” or “v₀ = 36 km/h”:</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Example</translation>
    </message>
</context>
<context>
    <name>MotionDialog</name>
    <message>
        <source>stehen</source>
        <translation>stand</translation>
    </message>
    <message>
        <source>gleichförmig mit v</source>
        <translation>uniform at v</translation>
    </message>
    <message>
        <source>gleichmäßig beschleunigt mit a</source>
        <translation>uniformly accelerated at a</translation>
    </message>
    <message>
        <source>auf v beschleunigen oder bremsen</source>
        <translation>speed up or brake to v</translation>
    </message>
    <message>
        <source>bis zum Stand bremsen</source>
        <translation>brake to a stop</translation>
    </message>
    <message>
        <source>Bewegung aus Abschnitten</source>
        <translation>Motion from phases</translation>
    </message>
    <message>
        <source>Start bei s₀ =</source>
        <translation>Start at s₀ =</translation>
    </message>
    <message>
        <source>mit v₀ =</source>
        <translation>with v₀ =</translation>
    </message>
    <message>
        <source>Abschnitt</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Abschnitt &amp;hinzufügen</source>
        <translation>&amp;Add phase</translation>
    </message>
    <message>
        <source>Abschnitt &amp;entfernen</source>
        <translation>&amp;Remove phase</translation>
    </message>
    <message>
        <source>Abschnitte</source>
        <translation>Phases</translation>
    </message>
    <message>
        <source>zum Beispiel 2 für t &lt; 3; 2 − (t − 3) sonst</source>
        <translation>for example 2 für t &lt; 3; 2 − (t − 3) sonst</translation>
    </message>
    <message>
        <source>Zahlen mit Komma oder Punkt, + − · / ^, Klammern, t, π, e, sin cos tan sqrt abs exp ln; Stücke mit „für t &lt; 3; … sonst“.</source>
        <translation>Numbers with a comma or a point, + − · / ^, brackets, t, π, e, sin cos tan sqrt abs exp ln; pieces with “für t &lt; 3; … sonst”.</translation>
    </message>
    <message>
        <source>Kurve:</source>
        <translation>Curve:</translation>
    </message>
    <message>
        <source>Formel:</source>
        <translation>Formula:</translation>
    </message>
    <message>
        <source>Formel</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Jeder Abschnitt braucht eine Dauer über 0 s.</source>
        <translation>Every phase needs a duration above 0 s.</translation>
    </message>
    <message>
        <source>Nach Abschnitt %1 (t = %2 s): s = %3 m, v = %4 m/s</source>
        <translation>After phase %1 (t = %2 s): s = %3 m, v = %4 m/s</translation>
    </message>
    <message>
        <source>Die Abschnitte dauern länger als die Bewegung (%1 s); was danach kommt, fehlt. Ansicht → Maßstab macht sie länger.</source>
        <translation>The phases last longer than the motion (%1 s); what comes after is missing. View → Scale makes it longer.</translation>
    </message>
</context>
<context>
    <name>MotionFiles</name>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Die Bewegung wurde seit dem letzten Speichern geändert.</source>
        <translation>The motion has changed since it was last saved.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Messdaten importieren</source>
        <translation>Import measured data</translation>
    </message>
    <message>
        <source>Während einer Vorhersage bleibt die Bewegung, wie sie ist: bitte erst die Vorhersage beenden.</source>
        <translation>During a prediction the motion stays as it is: please end the prediction first.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geöffnet werden: %2</source>
        <translation>The file “%1” could not be opened: %2</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden: %2</source>
        <translation>The file “%1” could not be saved: %2</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Das Bild „%1“ konnte nicht gespeichert werden: %2</source>
        <translation>The picture “%1” could not be saved: %2</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Tabelle für Tabellenkalkulation exportieren</source>
        <translation>Export a table for a spreadsheet</translation>
    </message>
    <message>
        <source>Tabelle (*.csv)</source>
        <translation>Table (*.csv)</translation>
    </message>
    <message>
        <source> (Tabelle)</source>
        <translation> (table)</translation>
    </message>
    <message>
        <source>Die Tabelle „%1“ konnte nicht gespeichert werden: %2</source>
        <translation>The table “%1” could not be saved: %2</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden.</source>
        <translation>The file “%1” could not be written.</translation>
    </message>
    <message>
        <source>Lorvento-Dokument (*.lorvento)</source>
        <translation>Lorvento document (*.lorvento)</translation>
    </message>
    <message>
        <source>Bewegungstabelle (*.csv)</source>
        <translation>Motion table (*.csv)</translation>
    </message>
    <message>
        <source>Bewegungstabelle exportieren</source>
        <translation>Export motion table</translation>
    </message>
    <message>
        <source>Bewegungen und Messdaten (*.lorvento *.csv *.txt *.tsv *.zip *.xlsx);;Alle Dateien (*)</source>
        <translation>Motions and measured data (*.lorvento *.csv *.txt *.tsv *.zip *.xlsx);;All files (*)</translation>
    </message>
</context>
<context>
    <name>PhoneTexts</name>
    <message>
        <source>Das Telefon hat eine zu große Antwort geschickt (mehr als %1 MB).</source>
        <translation>The phone sent an answer that is too large (more than %1 MB).</translation>
    </message>
    <message>
        <source>Die Antwort des Telefons ist nicht lesbar: Sie ist kein JSON-Objekt, wie phyphox es schickt.</source>
        <translation>The phone&apos;s answer cannot be read: it is not a JSON object as phyphox sends.</translation>
    </message>
    <message>
        <source>Bitte die Adresse eingeben, die phyphox beim Fernzugriff zeigt, zum Beispiel http://192.168.0.17:8080.</source>
        <translation>Please enter the address phyphox shows for remote access, for example http://192.168.0.17:8080.</translation>
    </message>
    <message>
        <source>Die Adresse muss mit http:// beginnen (oder ohne Schema nur Rechner und Port nennen); phyphox spricht kein „%1“.</source>
        <translation>The address must begin with http:// (or name only host and port without a scheme); phyphox does not speak “%1”.</translation>
    </message>
    <message>
        <source>Die Adresse darf keinen Benutzernamen und kein Passwort enthalten.</source>
        <translation>The address must not contain a user name or password.</translation>
    </message>
    <message>
        <source>Die Adresse darf nur Rechner und Port nennen, keinen Pfad, zum Beispiel http://192.168.0.17:8080.</source>
        <translation>The address may name only host and port, no path, for example http://192.168.0.17:8080.</translation>
    </message>
    <message>
        <source>Die Adresse „%1“ ist unvollständig: Es fehlt die Klammer „]“.</source>
        <translation>The address “%1” is incomplete: the bracket “]” is missing.</translation>
    </message>
    <message>
        <source>Nach der Klammer „]“ darf nur ein Port folgen.</source>
        <translation>Only a port may follow the bracket “]”.</translation>
    </message>
    <message>
        <source>„%1“ ist keine IPv6-Adresse.</source>
        <translation>“%1” is not an IPv6 address.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Rechnername und keine IP-Adresse.</source>
        <translation>“%1” is neither a host name nor an IP address.</translation>
    </message>
    <message>
        <source>Der Port „%1“ ist keine Zahl von 1 bis 65535.</source>
        <translation>The port “%1” is not a number from 1 to 65535.</translation>
    </message>
    <message>
        <source>Die Beschreibung des Experiments nennt keine Puffer mit Messwerten.</source>
        <translation>The experiment&apos;s description names no buffers of measured values.</translation>
    </message>
    <message>
        <source>Ein Puffer in der Beschreibung des Experiments hat keinen Namen.</source>
        <translation>A buffer in the experiment&apos;s description has no name.</translation>
    </message>
    <message>
        <source>Die Exportliste in der Beschreibung des Experiments ist keine Liste.</source>
        <translation>The export list in the experiment&apos;s description is not a list.</translation>
    </message>
    <message>
        <source>Ein Exportsatz in der Beschreibung des Experiments hat keine Liste von Quellen.</source>
        <translation>An export set in the experiment&apos;s description has no list of sources.</translation>
    </message>
    <message>
        <source>Das Experiment „%1“ bietet keine Messwerte über der Zeit an.</source>
        <translation>The experiment “%1” offers no values over time.</translation>
    </message>
    <message>
        <source>Die Antwort des Telefons enthält keine Messwerte.</source>
        <translation>The phone&apos;s answer contains no measured values.</translation>
    </message>
    <message>
        <source>Die Antwort des Telefons sagt nicht, ob und in welchem Experiment es misst.</source>
        <translation>The phone&apos;s answer does not say whether and in which experiment it is measuring.</translation>
    </message>
    <message>
        <source>Der Puffer „%1“ in der Antwort des Telefons hat keine Werte.</source>
        <translation>The buffer “%1” in the phone&apos;s answer has no values.</translation>
    </message>
    <message>
        <source>Der Puffer „%1“ in der Antwort des Telefons enthält etwas anderes als Zahlen.</source>
        <translation>The buffer “%1” in the phone&apos;s answer contains something other than numbers.</translation>
    </message>
    <message>
        <source>Das Telefon hat nicht gesagt, ob es den Befehl ausgeführt hat.</source>
        <translation>The phone did not say whether it carried out the command.</translation>
    </message>
</context>
<context>
    <name>PhyphoxClient</name>
    <message>
        <source>Das Telefon hat eine zu große Antwort geschickt (mehr als %1 MB).</source>
        <translation>The phone sent an answer that is too large (more than %1 MB).</translation>
    </message>
    <message>
        <source>Das Telefon hat auf eine andere Adresse verwiesen; solchen Weiterleitungen folgt Lorvento nicht.</source>
        <translation>The phone pointed to another address; Lorvento does not follow such redirects.</translation>
    </message>
    <message>
        <source>Das Telefon unter %1 antwortet nicht mehr. Sind Telefon und Rechner im selben Netz, und ist der Fernzugriff in phyphox eingeschaltet?</source>
        <translation>The phone at %1 no longer answers. Are phone and computer on the same network, and is remote access switched on in phyphox?</translation>
    </message>
    <message>
        <source>Die Verbindung zum Telefon unter %1 ist abgebrochen oder kam nicht zustande. Sind Telefon und Rechner im selben Netz, und ist der Fernzugriff in phyphox eingeschaltet?</source>
        <translation>The connection to the phone at %1 broke off or could not be made. Are phone and computer on the same network, and is remote access switched on in phyphox?</translation>
    </message>
    <message>
        <source>Das Telefon hat die Anfrage mit dem Fehler %1 abgelehnt.</source>
        <translation>The phone refused the request with error %1.</translation>
    </message>
    <message>
        <source>Das Telefon hat nicht so geantwortet, wie phyphox es tut.</source>
        <translation>The phone did not answer the way phyphox does.</translation>
    </message>
    <message>
        <source>Das Experiment auf dem Telefon hat keinen Puffer „%1“ (mehr).</source>
        <translation>The experiment on the phone has no buffer “%1” (any more).</translation>
    </message>
    <message>
        <source>phyphox konnte die Messung nicht starten. Ist der Sensor des Experiments vorhanden und verbunden?</source>
        <translation>phyphox could not start the measurement. Is the experiment&apos;s sensor present and connected?</translation>
    </message>
    <message>
        <source>Auf dem Telefon wurde ein anderes Experiment geöffnet; die Aufnahme endet mit dem, was bis dahin ankam.</source>
        <translation>Another experiment was opened on the phone; the recording ends with what had arrived.</translation>
    </message>
    <message>
        <source>Das Experiment auf dem Telefon hat keinen Puffer „%1“ mehr.</source>
        <translation>The experiment on the phone no longer has a buffer “%1”.</translation>
    </message>
    <message>
        <source>Die Messung wurde auf dem Telefon beendet; die Aufnahme endet mit dem, was bis dahin ankam.</source>
        <translation>The measurement was stopped on the phone; the recording ends with what had arrived.</translation>
    </message>
</context>
<context>
    <name>PredictionDialog</name>
    <message>
        <source>Vorhersage</source>
        <translation>Prediction</translation>
    </message>
    <message>
        <source>Welche Diagramme sollen verdeckt werden? Dort wird die Vorhersage gezeichnet; „Aufdecken“ zeigt dann die wahre Kurve.</source>
        <translation>Which diagrams should be covered? The prediction is drawn there; “Reveal” then shows the true curve.</translation>
    </message>
    <message>
        <source>Vorhersage beginnen</source>
        <translation>Start Prediction</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>d. MMMM yyyy</source>
        <comment>date format of the page&apos;s header</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Klasse:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Zeitlupe ½×</source>
        <translation>Slow motion ½×</translation>
    </message>
    <message>
        <source>Zeitlupe ¼×</source>
        <translation>Slow motion ¼×</translation>
    </message>
    <message>
        <source>Wave-Dateien (*.wav)</source>
        <translation>Wave files (*.wav)</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Wave-Datei (*.wav)</source>
        <translation>Wave file (*.wav)</translation>
    </message>
    <message>
        <source>● Aufnahme: bereit</source>
        <translation>● Recording: ready</translation>
    </message>
    <message>
        <source>● Aufnahme %1</source>
        <translation>● Recording %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Zeitraffer %1×</source>
        <translation>Fast motion %1×</translation>
    </message>
</context>
<context>
    <name>TableTexts</name>
    <message>
        <source>t in s</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>s in m</source>
        <translation>s (m)</translation>
    </message>
    <message>
        <source>v in m/s</source>
        <translation>v (m/s)</translation>
    </message>
    <message>
        <source>a in m/s²</source>
        <translation>a (m/s²)</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <source>Fahraufgabe</source>
        <translation>Driving task</translation>
    </message>
    <message>
        <source>Linie in %1</source>
        <translation>Line in %1</translation>
    </message>
    <message>
        <source>Zeichnen in %1</source>
        <translation>Drawing in %1</translation>
    </message>
    <message>
        <source>Aufnahme</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Startwert %1</source>
        <translation>Start value %1</translation>
    </message>
    <message>
        <source>Kurven glätten</source>
        <translation>Smooth curves</translation>
    </message>
    <message>
        <source>s glätten</source>
        <translation>Smooth s</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Messdaten importieren</source>
        <translation>Import measured data</translation>
    </message>
    <message>
        <source>Maßstab</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Abschnitte</source>
        <translation>Phases</translation>
    </message>
    <message>
        <source>Formel</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Live-Messung</source>
        <translation>Live measurement</translation>
    </message>
</context>
<context>
    <name>ValueTableDialog</name>
    <message>
        <source>Wertetabelle</source>
        <translation>Value table</translation>
    </message>
    <message>
        <source>Schritt:</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Exportieren …</source>
        <translation>&amp;Export …</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>alle %1</source>
        <translation>every %1</translation>
    </message>
    <message>
        <source>ganze Bewegung</source>
        <translation>whole motion</translation>
    </message>
    <message>
        <source>Bereich %1 bis %2</source>
        <translation>stretch %1 to %2</translation>
    </message>
    <message>
        <source>v in km/h</source>
        <translation>v in km/h</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden: %2</source>
        <translation>The file “%1” could not be saved: %2</translation>
    </message>
    <message>
        <source>Wertetabelle exportieren</source>
        <translation>Export value table</translation>
    </message>
    <message>
        <source>Wertetabelle.csv</source>
        <translation>Value table.csv</translation>
    </message>
    <message>
        <source>Tabelle (*.csv)</source>
        <translation>Table (*.csv)</translation>
    </message>
    <message>
        <source>Wertetabelle drucken</source>
        <translation>Print value table</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>Zeile für Name, Klasse und Datum</source>
        <translation>Line for name, class and date</translation>
    </message>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Diagramme mit Kurven</source>
        <translation>Diagrams with curves</translation>
    </message>
    <message>
        <source>Leere Diagramme (nur Achsen und Gitter)</source>
        <translation>Blank diagrams (axes and grid only)</translation>
    </message>
    <message>
        <source>Blatt</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Vorschau …</source>
        <translation>Preview …</translation>
    </message>
</context>
<context>
    <name>WorldDialog</name>
    <message>
        <source>Ort s bis:</source>
        <translation>Position s up to:</translation>
    </message>
    <message>
        <source>Geschwindigkeit v bis:</source>
        <translation>Velocity v up to:</translation>
    </message>
    <message>
        <source>Beschleunigung a bis:</source>
        <translation>Acceleration a up to:</translation>
    </message>
    <message>
        <source>Maßstab</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Dauer:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>Geschwindigkeit in:</source>
        <translation>Speeds in:</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Anpassen</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Jedes Diagramm auf den kleinsten Maßstab, der seine Kurve ganz zeigt</source>
        <translation>Each diagram at the smallest scale that shows its whole curve</translation>
    </message>
</context>
</TS>
