<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessibility</name>
    <message>
        <source>%1 degrees Celsius</source>
        <translation>%1 Grad Celsius</translation>
    </message>
    <message>
        <source>%1 degrees Fahrenheit</source>
        <translation>%1 Grad Fahrenheit</translation>
    </message>
    <message>
        <source>no timer</source>
        <translation>kein Timer</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>timer %1</source>
        <translation>Timer %1</translation>
    </message>
    <message>
        <source>intensity %1</source>
        <translation>Intensität %1</translation>
    </message>
    <message>
        <source>starts immediately</source>
        <translation>startet sofort</translation>
    </message>
    <message>
        <source>starts at temperature</source>
        <translation>startet bei Temperatur</translation>
    </message>
    <message>
        <source>starts by hand</source>
        <translation>startet von Hand</translation>
    </message>
    <message>
        <source>ends keep warm</source>
        <translation>endet mit Warmhalten</translation>
    </message>
    <message>
        <source>ends repeat</source>
        <translation>endet mit Wiederholen</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>Just now</source>
        <translation>Gerade eben</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>vor %1 Min.</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>vor %1 Std.</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>vor %1 Tg.</translation>
    </message>
</context>
<context>
    <name>ControlLabel</name>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Med-Low</source>
        <translation>Mittel-niedrig</translation>
    </message>
    <message>
        <source>Med-High</source>
        <translation>Mittel-hoch</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>At Temp</source>
        <translation>Bei Temp.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Keep Warm</source>
        <translation>Warmhalten</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>DonationButton</name>
    <message>
        <source>Support development</source>
        <translation>Entwicklung unterstützen</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation>unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Timer cannot be negative</source>
        <translation>Der Timer kann nicht negativ sein</translation>
    </message>
    <message>
        <source>Timer hours cannot exceed 255</source>
        <translation>Der Timer kann höchstens 255 Stunden lang sein</translation>
    </message>
    <message>
        <source>Temperature must be 75-510°F</source>
        <translation>Die Temperatur muss zwischen 75 und 510 °F liegen</translation>
    </message>
    <message>
        <source>Recipe data must be 36 bytes</source>
        <translation>Rezeptdaten müssen 36 Bytes lang sein</translation>
    </message>
    <message>
        <source>File is too large to back up (%1 MB)</source>
        <translation>Die Datei ist zu groß für eine Sicherung (%1 MB)</translation>
    </message>
    <message>
        <source>Not enough memory to read this file</source>
        <translation>Nicht genug Arbeitsspeicher, um diese Datei zu lesen</translation>
    </message>
    <message>
        <source>Recipe %1: &quot;%2&quot; must be %3</source>
        <translation>Rezept %1: „%2“ muss %3 sein</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>Recipe %1: expected an object</source>
        <translation>Rezept %1: ein Objekt wurde erwartet</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>JSON nesting is too deep (more than %1 levels)</source>
        <translation>JSON ist zu tief verschachtelt (mehr als %1 Ebenen)</translation>
    </message>
    <message>
        <source>Expected a JSON object at the top level</source>
        <translation>Auf oberster Ebene wurde ein JSON-Objekt erwartet</translation>
    </message>
    <message>
        <source>&quot;recipes&quot; must be an array</source>
        <translation>„recipes“ muss ein Array sein</translation>
    </message>
    <message>
        <source>file is too large (%1 MB)</source>
        <translation>Datei ist zu groß (%1 MB)</translation>
    </message>
    <message>
        <source>File is not valid UTF-8</source>
        <translation>Die Datei ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>Invalid file size: expected %1, got %2</source>
        <translation>Ungültige Dateigröße: erwartet %1, gefunden %2</translation>
    </message>
</context>
<context>
    <name>FileFit</name>
    <message>
        <source>The cooktop file holds at most %1 recipes: the last %2 will be left out.</source>
        <translation>Die Kochfelddatei fasst höchstens %1 Rezepte: Die letzten %2 werden weggelassen.</translation>
    </message>
    <message>
        <source>1 recipe has an empty name and will not be kept.</source>
        <translation>1 Rezept hat einen leeren Namen und wird nicht behalten.</translation>
    </message>
    <message>
        <source>%1 recipes have empty names and will not be kept.</source>
        <translation>%1 Rezepte haben leere Namen und werden nicht behalten.</translation>
    </message>
    <message>
        <source>These names are too long or hold characters the cooktop cannot store, and will be cut or changed:</source>
        <translation>Diese Namen sind zu lang oder enthalten Zeichen, die das Kochfeld nicht speichern kann, und werden gekürzt oder geändert:</translation>
    </message>
    <message>
        <source>  … and %1 more</source>
        <translation>  … und %1 weitere</translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>%1 after a damaged block marker (byte %2)</source>
        <translation>%1 nach einer beschädigten Blockmarke (Byte %2)</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>records</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>a damaged block marker (byte %1)</source>
        <translation>eine beschädigte Blockmarke (Byte %1)</translation>
    </message>
    <message>
        <source>record with a wrong checksum</source>
        <translation>Eintrag mit falscher Prüfsumme</translation>
    </message>
    <message>
        <source>records with a wrong checksum</source>
        <translation>Einträge mit falscher Prüfsumme</translation>
    </message>
    <message>
        <source>record without a name</source>
        <translation>Eintrag ohne Namen</translation>
    </message>
    <message>
        <source>records without a name</source>
        <translation>Einträge ohne Namen</translation>
    </message>
    <message>
        <source>name with bytes after its end</source>
        <translation>Name mit Bytes nach seinem Ende</translation>
    </message>
    <message>
        <source>names with bytes after their end</source>
        <translation>Namen mit Bytes nach ihrem Ende</translation>
    </message>
    <message>
        <source>place with data after the end of the list</source>
        <translation>Stelle mit Daten nach dem Ende der Liste</translation>
    </message>
    <message>
        <source>places with data after the end of the list</source>
        <translation>Stellen mit Daten nach dem Ende der Liste</translation>
    </message>
    <message>
        <source>This file holds data the program cannot keep: %1. Saving will drop or change it.</source>
        <translation>Diese Datei enthält Daten, die das Programm nicht behalten kann: %1. Beim Speichern gehen sie verloren oder werden geändert.</translation>
    </message>
    <message>
        <source>Byte %1: a record stands where a block marker belongs; from here on the app reads out of step with the blocks</source>
        <translation>Byte %1: Wo eine Blockmarke hingehört, steht ein Eintrag; ab hier liest das Programm versetzt zu den Blöcken</translation>
    </message>
    <message>
        <source>Byte %1: the block marker after the end of the list holds data</source>
        <translation>Byte %1: Die Blockmarke nach dem Ende der Liste enthält Daten</translation>
    </message>
    <message>
        <source>Byte %1: a slot after the first empty one still holds data (never read by the cooktop)</source>
        <translation>Byte %1: Ein Platz nach dem ersten leeren enthält noch Daten (das Kochfeld liest sie nie)</translation>
    </message>
    <message>
        <source>Byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message>
        <source>: a record without a name (the app skips it)</source>
        <translation>: ein Eintrag ohne Namen (das Programm überspringt ihn)</translation>
    </message>
    <message>
        <source>Recipe %1 &quot;%2&quot;</source>
        <translation>Rezept %1 „%2“</translation>
    </message>
    <message>
        <source>: bytes after the end of the name are not kept</source>
        <translation>: Bytes nach dem Ende des Namens werden nicht behalten</translation>
    </message>
    <message>
        <source>: wrong checksum (stored %1, expected %2)</source>
        <translation>: falsche Prüfsumme (gespeichert %1, erwartet %2)</translation>
    </message>
    <message>
        <source>: name holds characters the app does not accept (%1)</source>
        <translation>: Der Name enthält Zeichen, die das Programm nicht annimmt (%1)</translation>
    </message>
    <message>
        <source>Byte %1: the last block marker holds data</source>
        <translation>Byte %1: Die letzte Blockmarke enthält Daten</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>1 row was skipped</source>
        <translation>1 Zeile wurde übersprungen</translation>
    </message>
    <message>
        <source>%1 rows were skipped</source>
        <translation>%1 Zeilen wurden übersprungen</translation>
    </message>
    <message>
        <source>1 value was adjusted</source>
        <translation>1 Wert wurde angepasst</translation>
    </message>
    <message>
        <source>%1 values were adjusted</source>
        <translation>%1 Werte wurden angepasst</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Chocolate</source>
        <translation>Schokolade</translation>
    </message>
    <message>
        <source>Tempering white chocolate</source>
        <translation>Weiße Schokolade temperieren</translation>
    </message>
    <message>
        <source>Tempering milk chocolate</source>
        <translation>Vollmilchschokolade temperieren</translation>
    </message>
    <message>
        <source>Tempering dark chocolate</source>
        <translation>Zartbitterschokolade temperieren</translation>
    </message>
    <message>
        <source>Melting white chocolate</source>
        <translation>Weiße Schokolade schmelzen</translation>
    </message>
    <message>
        <source>Melting milk chocolate</source>
        <translation>Vollmilchschokolade schmelzen</translation>
    </message>
    <message>
        <source>Melting dark chocolate</source>
        <translation>Zartbitterschokolade schmelzen</translation>
    </message>
    <message>
        <source>Eggs</source>
        <translation>Eier</translation>
    </message>
    <message>
        <source>Pasteurizing eggs in shell</source>
        <translation>Eier in der Schale pasteurisieren</translation>
    </message>
    <message>
        <source>French-style slow scrambled eggs</source>
        <translation>Langsames Rührei nach französischer Art</translation>
    </message>
    <message>
        <source>Traditional poached eggs</source>
        <translation>Klassische pochierte Eier</translation>
    </message>
    <message>
        <source>Classic French omelet</source>
        <translation>Klassisches französisches Omelett</translation>
    </message>
    <message>
        <source>Fried eggs</source>
        <translation>Spiegeleier</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Tee</translation>
    </message>
    <message>
        <source>Green tea brewing</source>
        <translation>Grünen Tee aufbrühen</translation>
    </message>
    <message>
        <source>White tea brewing</source>
        <translation>Weißen Tee aufbrühen</translation>
    </message>
    <message>
        <source>Oolong tea brewing</source>
        <translation>Oolong-Tee aufbrühen</translation>
    </message>
    <message>
        <source>Herbal tea brewing</source>
        <translation>Kräutertee aufbrühen</translation>
    </message>
    <message>
        <source>Black tea brewing</source>
        <translation>Schwarzen Tee aufbrühen</translation>
    </message>
    <message>
        <source>Sauces</source>
        <translation>Saucen</translation>
    </message>
    <message>
        <source>Holding beurre blanc emulsion</source>
        <translation>Beurre blanc warmhalten</translation>
    </message>
    <message>
        <source>Holding hollandaise sauce</source>
        <translation>Sauce hollandaise warmhalten</translation>
    </message>
    <message>
        <source>Emulsified butter for basting</source>
        <translation>Emulgierte Butter zum Begießen</translation>
    </message>
    <message>
        <source>Custard sauce / ice cream base</source>
        <translation>Vanillesauce / Eisgrundmasse</translation>
    </message>
    <message>
        <source>Pastry cream custard</source>
        <translation>Konditorcreme</translation>
    </message>
    <message>
        <source>Lemon curd</source>
        <translation>Lemon Curd</translation>
    </message>
    <message>
        <source>Simmering cranberry sauce</source>
        <translation>Cranberrysauce köcheln</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Fonds</translation>
    </message>
    <message>
        <source>Clear consommé, bare simmer</source>
        <translation>Klare Consommé, kaum siedend</translation>
    </message>
    <message>
        <source>Clear stock, sub-simmer</source>
        <translation>Klarer Fond, knapp unter dem Sieden</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Extract kombu, remove at this temp</source>
        <translation>Kombu auslaugen, bei dieser Temp. herausnehmen</translation>
    </message>
    <message>
        <source>Add bonito, steep briefly</source>
        <translation>Bonito zugeben, kurz ziehen lassen</translation>
    </message>
    <message>
        <source>Butter</source>
        <translation>Butter</translation>
    </message>
    <message>
        <source>Clarifying butter</source>
        <translation>Butter klären</translation>
    </message>
    <message>
        <source>Beurre noisette</source>
        <translation>Nussbutter</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Gemüse</translation>
    </message>
    <message>
        <source>Sweating garlic</source>
        <translation>Knoblauch anschwitzen</translation>
    </message>
    <message>
        <source>Sautéing garlic</source>
        <translation>Knoblauch sautieren</translation>
    </message>
    <message>
        <source>Low &amp; slow caramelized onions</source>
        <translation>Langsam karamellisierte Zwiebeln</translation>
    </message>
    <message>
        <source>Sautéing carrots</source>
        <translation>Karotten sautieren</translation>
    </message>
    <message>
        <source>Caramelizing carrots</source>
        <translation>Karotten karamellisieren</translation>
    </message>
    <message>
        <source>Frying</source>
        <translation>Frittieren</translation>
    </message>
    <message>
        <source>Deep frying (general)</source>
        <translation>Frittieren (allgemein)</translation>
    </message>
    <message>
        <source>Deep frying donuts</source>
        <translation>Donuts frittieren</translation>
    </message>
    <message>
        <source>French fries</source>
        <translation>Pommes frites</translation>
    </message>
    <message>
        <source>Deep fried potatoes (hot fry)</source>
        <translation>Frittierte Kartoffeln (heiß)</translation>
    </message>
    <message>
        <source>Frying curry paste</source>
        <translation>Currypaste anbraten</translation>
    </message>
    <message>
        <source>Griddle</source>
        <translation>Grillplatte</translation>
    </message>
    <message>
        <source>Low &amp; slow grilled cheese</source>
        <translation>Langsam gegrilltes Käsesandwich</translation>
    </message>
    <message>
        <source>Pancakes</source>
        <translation>Pfannkuchen</translation>
    </message>
    <message>
        <source>Crepes</source>
        <translation>Crêpes</translation>
    </message>
    <message>
        <source>Searing</source>
        <translation>Scharf anbraten</translation>
    </message>
    <message>
        <source>Stir frying</source>
        <translation>Pfannenrühren</translation>
    </message>
    <message>
        <source>Cooking steak</source>
        <translation>Steak braten</translation>
    </message>
    <message>
        <source>Cooking burger medium-rare</source>
        <translation>Burger medium-rare braten</translation>
    </message>
    <message>
        <source>Cooking burger medium</source>
        <translation>Burger medium braten</translation>
    </message>
    <message>
        <source>Searing burgers</source>
        <translation>Burger scharf anbraten</translation>
    </message>
    <message>
        <source>Searing steak</source>
        <translation>Steak scharf anbraten</translation>
    </message>
    <message>
        <source>Searing scallops</source>
        <translation>Jakobsmuscheln scharf anbraten</translation>
    </message>
    <message>
        <source>High heat sear</source>
        <translation>Scharf anbraten bei großer Hitze</translation>
    </message>
    <message>
        <source>Max heat sear for sous vide</source>
        <translation>Anbraten nach Sous-vide bei größter Hitze</translation>
    </message>
    <message>
        <source>Proteins</source>
        <translation>Fleisch &amp; Fisch</translation>
    </message>
    <message>
        <source>Poaching lobster in beurre monté</source>
        <translation>Hummer in Beurre monté pochieren</translation>
    </message>
    <message>
        <source>Gentle fish poaching</source>
        <translation>Fisch sanft pochieren</translation>
    </message>
    <message>
        <source>Stir frying shrimp</source>
        <translation>Garnelen im Wok braten</translation>
    </message>
    <message>
        <source>Cooking cubed chicken</source>
        <translation>Hähnchenwürfel braten</translation>
    </message>
    <message>
        <source>Low &amp; slow confit in fat</source>
        <translation>Langsam im Fett confieren</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Zuckerwerk</translation>
    </message>
    <message>
        <source>Thread stage for syrups</source>
        <translation>Fadenprobe für Sirup</translation>
    </message>
    <message>
        <source>Soft ball stage for fudge</source>
        <translation>Weicher Ballen für Fudge</translation>
    </message>
    <message>
        <source>Firm ball stage for caramels</source>
        <translation>Fester Ballen für Karamellbonbons</translation>
    </message>
    <message>
        <source>Hard ball stage for nougat</source>
        <translation>Harter Ballen für Nougat</translation>
    </message>
    <message>
        <source>Soft crack stage for taffy</source>
        <translation>Leichter Bruch für Toffee</translation>
    </message>
    <message>
        <source>Hard crack stage for brittle</source>
        <translation>Harter Bruch für Krokant</translation>
    </message>
    <message>
        <source>Caramel stage</source>
        <translation>Karamellstufe</translation>
    </message>
    <message>
        <source>Dark caramel sauce</source>
        <translation>Dunkle Karamellsauce</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Toasting nuts</source>
        <translation>Nüsse rösten</translation>
    </message>
    <message>
        <source>Toasting spices</source>
        <translation>Gewürze rösten</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Import 1 Recipe</source>
        <translation>1 Rezept importieren</translation>
    </message>
    <message>
        <source>Import %1 Recipes</source>
        <translation>%1 Rezepte importieren</translation>
    </message>
    <message>
        <source>Found 1 recipe to import.</source>
        <translation>1 Rezept zum Importieren gefunden.</translation>
    </message>
    <message>
        <source>Found %1 recipes to import.</source>
        <translation>%1 Rezepte zum Importieren gefunden.</translation>
    </message>
    <message>
        <source>How would you like to import them?</source>
        <translation>Wie sollen sie importiert werden?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add to Existing</source>
        <translation>Zu vorhandenen hinzufügen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
</context>
<context>
    <name>RecipeCategory</name>
    <message>
        <source>Proteins</source>
        <translation>Fleisch</translation>
    </message>
    <message>
        <source>Seafood</source>
        <translation>Meeresfrüchte</translation>
    </message>
    <message>
        <source>Eggs</source>
        <translation>Eier</translation>
    </message>
    <message>
        <source>Dairy</source>
        <translation>Milchprodukte</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>Schokolade</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Gemüse</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Fonds &amp; Suppen</translation>
    </message>
    <message>
        <source>Beverages</source>
        <translation>Getränke</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Süßwaren</translation>
    </message>
    <message>
        <source>Frying</source>
        <translation>Frittieren</translation>
    </message>
    <message>
        <source>Grains</source>
        <translation>Getreide</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>RecipeTexts</name>
    <message>
        <source>%1h %2m</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1m%2s</source>
        <translation>%1 Min. %2 s</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>Open a recipe file</source>
        <translation>Rezeptdatei öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Add a recipe</source>
        <translation>Rezept hinzufügen</translation>
    </message>
    <message>
        <source>Recipe wizard</source>
        <translation>Rezept-Assistent</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Duplicate the selected recipe</source>
        <translation>Gewähltes Rezept duplizieren</translation>
    </message>
    <message>
        <source>Backup history</source>
        <translation>Sicherungsverlauf</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Previous / next recipe</source>
        <translation>Vorheriges / nächstes Rezept</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Edit the selected recipe</source>
        <translation>Gewähltes Rezept bearbeiten</translation>
    </message>
    <message>
        <source>Delete the selected recipe</source>
        <translation>Gewähltes Rezept löschen</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Clear the search, category and sort</source>
        <translation>Suche, Kategorie und Sortierung zurücksetzen</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Move the selected recipe up / down</source>
        <translation>Ausgewähltes Rezept nach oben / unten verschieben</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Herunter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Merge recipes from another file</source>
        <translation>Rezepte aus einer anderen Datei zusammenführen</translation>
    </message>
    <message>
        <source>Select the previous / next recipe too</source>
        <translation>Auch das vorige / nächste Rezept wählen</translation>
    </message>
    <message>
        <source>Select every recipe the list shows</source>
        <translation>Alle Rezepte wählen, die die Liste zeigt</translation>
    </message>
</context>
<context>
    <name>corvalen</name>
    <message>
        <source>it is damaged (a time cannot be read)</source>
        <translation>sie ist beschädigt (eine Zeit ist nicht lesbar)</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>sie ist beschädigt</translation>
    </message>
</context>
<context>
    <name>corvalen::AboutDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>About Recipe Manager</source>
        <translation>Über Recipe Manager</translation>
    </message>
    <message>
        <source>Recipe Manager logo</source>
        <translation>Recipe-Manager-Logo</translation>
    </message>
    <message>
        <source>Recipe Manager</source>
        <translation>Recipe Manager</translation>
    </message>
    <message>
        <source>for Corvalen</source>
        <translation>für Corvalen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Create, edit, and organize your .FA1 recipe files for the Velmora Corvalen induction cooktop.

Not affiliated with Velmora.</source>
        <translation>Erstellen, bearbeiten und ordnen Sie Ihre .FA1-Rezeptdateien für das Induktionskochfeld Velmora Corvalen.

Keine Verbindung zu Velmora.</translation>
    </message>
    <message>
        <source>Built by </source>
        <translation>Entwickelt von </translation>
    </message>
    <message>
        <source>Built by Quintrel</source>
        <translation>Entwickelt von Quintrel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>corvalen::Actions</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Backup History</source>
        <translation>Sicherungsverlauf</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Export to JSON</source>
        <translation>Als JSON exportieren</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Aus CSV importieren</translation>
    </message>
    <message>
        <source>Import from JSON</source>
        <translation>Aus JSON importieren</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>About Recipe Manager</source>
        <translation>Über Recipe Manager</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>%1: the cooktop file holds at most %2 recipes</source>
        <translation>%1: Die Kochfelddatei fasst höchstens %2 Rezepte</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Export Selected to CSV…</source>
        <translation>Auswahl als CSV exportieren…</translation>
    </message>
    <message>
        <source>Export Selected to JSON…</source>
        <translation>Auswahl als JSON exportieren…</translation>
    </message>
    <message>
        <source>Merge from File…</source>
        <translation>Aus Datei zusammenführen…</translation>
    </message>
</context>
<context>
    <name>corvalen::AddRecipeDialog</name>
    <message>
        <source>Add Recipe</source>
        <translation>Rezept hinzufügen</translation>
    </message>
    <message>
        <source>FROM PRESET</source>
        <translation>AUS VORLAGE</translation>
    </message>
    <message>
        <source>COPY EXISTING</source>
        <translation>VORHANDENES KOPIEREN</translation>
    </message>
    <message>
        <source>Source of the new recipe</source>
        <translation>Quelle des neuen Rezepts</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Select a category</source>
        <translation>Kategorie wählen</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Loaded recipes</source>
        <translation>Geladene Rezepte</translation>
    </message>
    <message>
        <source>Please select a preset</source>
        <translation>Bitte eine Vorlage wählen</translation>
    </message>
    <message>
        <source>Please select a recipe to copy</source>
        <translation>Bitte ein Rezept zum Kopieren wählen</translation>
    </message>
    <message>
        <source> Copy</source>
        <translation> Kopie</translation>
    </message>
</context>
<context>
    <name>corvalen::AppBar</name>
    <message>
        <source>About Recipe Manager</source>
        <translation>Über Recipe Manager</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>RECIPE MANAGER</source>
        <translation>RECIPE MANAGER</translation>
    </message>
    <message>
        <source>for Corvalen</source>
        <translation>für Corvalen</translation>
    </message>
    <message>
        <source>UNSAVED</source>
        <translation>UNGESPEICHERT</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>Keine Datei geladen</translation>
    </message>
</context>
<context>
    <name>corvalen::BackupHistoryDialog</name>
    <message>
        <source>1 recipe</source>
        <translation>1 Rezept</translation>
    </message>
    <message>
        <source>%L1 recipes</source>
        <translation>%L1 Rezepte</translation>
    </message>
    <message>
        <source>Folder not recorded</source>
        <translation>Ordner nicht vermerkt</translation>
    </message>
    <message>
        <source>Backup History</source>
        <translation>Sicherungsverlauf</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>No backups yet</source>
        <translation>Noch keine Sicherungen</translation>
    </message>
    <message>
        <source>Backups are created automatically when you save</source>
        <translation>Sicherungen entstehen automatisch beim Speichern</translation>
    </message>
    <message>
        <source>Up to 10 backups per file are kept automatically.</source>
        <translation>Bis zu 10 Sicherungen je Datei werden automatisch aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore %1 from %2</source>
        <translation>%1 vom %2 wiederherstellen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete backup of %1 from %2</source>
        <translation>Sicherung von %1 vom %2 löschen</translation>
    </message>
    <message>
        <source>Could not read the backup folder: %1</source>
        <translation>Der Sicherungsordner konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Could not read the backup folder</source>
        <translation>Der Sicherungsordner konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Delete Backup</source>
        <translation>Sicherung löschen</translation>
    </message>
    <message>
        <source>Delete backup from %1?</source>
        <translation>Sicherung von %1 löschen?</translation>
    </message>
    <message>
        <source>Could not delete the backup</source>
        <translation>Die Sicherung konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Restore &quot;%1&quot; from %2?</source>
        <translation>„%1“ von %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>This will open the backup file. Save it to replace your current file.</source>
        <translation>Dies öffnet die Sicherungsdatei. Speichern Sie sie, um Ihre aktuelle Datei zu ersetzen.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Clear All Backups</source>
        <translation>Alle Sicherungen löschen</translation>
    </message>
    <message>
        <source>Delete all backup files? This cannot be undone.</source>
        <translation>Alle Sicherungsdateien löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Could not delete all backups: %1</source>
        <translation>Nicht alle Sicherungen konnten gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Could not delete all backups</source>
        <translation>Nicht alle Sicherungen konnten gelöscht werden</translation>
    </message>
    <message numerus="yes">
        <source>%n backups</source>
        <translation>
            <numerusform>%n Sicherung</numerusform>
            <numerusform>%n Sicherungen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 backup</source>
        <translation>1 Sicherung</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Show what restoring %1 from %2 would change</source>
        <translation>Zeigen, was die Wiederherstellung von %1 vom %2 ändern würde</translation>
    </message>
    <message>
        <source>Could not read the backup: %1</source>
        <translation>Die Sicherung konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Could not read the backup</source>
        <translation>Die Sicherung konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>corvalen::ComparisonDialog</name>
    <message>
        <source>No differences: both hold the same recipes in the same order.</source>
        <translation>Keine Unterschiede: Beide enthalten dieselben Rezepte in derselben Reihenfolge.</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>corvalen::ComparisonList</name>
    <message>
        <source>no timer</source>
        <translation>kein Timer</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>timer start</source>
        <translation>Timerstart</translation>
    </message>
    <message>
        <source>timer end</source>
        <translation>Timerende</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>other stored bytes</source>
        <translation>weitere gespeicherte Bytes</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>+ added</source>
        <translation>+ hinzugefügt</translation>
    </message>
    <message>
        <source>− removed</source>
        <translation>− entfernt</translation>
    </message>
    <message>
        <source>changed: %1</source>
        <translation>geändert: %1</translation>
    </message>
    <message>
        <source>moved: position %1 → %2</source>
        <translation>verschoben: Position %1 → %2</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 geändert</translation>
    </message>
    <message>
        <source>%1 moved</source>
        <translation>%1 verschoben</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>corvalen::EditRecipeDialog</name>
    <message>
        <source>Edit Recipe</source>
        <translation>Rezept bearbeiten</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Rezeptname</translation>
    </message>
    <message>
        <source>Enter recipe name</source>
        <translation>Rezeptnamen eingeben</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Timer in minutes</source>
        <translation>Timer in Minuten</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation>Timerstart</translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation>Timerende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Cooktop: %1°F</source>
        <translation>Kochfeld: %1 °F</translation>
    </message>
    <message>
        <source>Please enter a recipe name</source>
        <translation>Bitte einen Rezeptnamen eingeben</translation>
    </message>
    <message>
        <source>A recipe with this name already exists</source>
        <translation>Ein Rezept mit diesem Namen gibt es schon</translation>
    </message>
    <message>
        <source>Timer must be 0-%1 minutes</source>
        <translation>Der Timer muss 0–%1 Minuten lang sein</translation>
    </message>
</context>
<context>
    <name>corvalen::EmptyRecipeDetail</name>
    <message>
        <source>Select a recipe</source>
        <translation>Rezept wählen</translation>
    </message>
    <message>
        <source>Choose a recipe from the list to view details</source>
        <translation>Wählen Sie ein Rezept aus der Liste, um Details zu sehen</translation>
    </message>
</context>
<context>
    <name>corvalen::FileFlow</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Your recipes have unsaved changes.</source>
        <translation>Ihre Rezepte haben ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Open Recipe File</source>
        <translation>Rezeptdatei öffnen</translation>
    </message>
    <message>
        <source>Error loading file: </source>
        <translation>Fehler beim Laden der Datei: </translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>Some Data Will Not Be Kept</source>
        <translation>Einige Daten werden nicht behalten</translation>
    </message>
    <message>
        <source>Some Recipes Will Change</source>
        <translation>Einige Rezepte werden geändert</translation>
    </message>
    <message>
        <source>Not everything fits in the cooktop file.</source>
        <translation>Nicht alles passt in die Kochfelddatei.</translation>
    </message>
    <message>
        <source>Data the program could not read will not be kept.</source>
        <translation>Daten, die das Programm nicht lesen konnte, werden nicht behalten.</translation>
    </message>
    <message>
        <source>Saved %1 of %2 recipes; 1 was left out and is only in this window.</source>
        <translation>%1 von %2 Rezepten gespeichert; 1 wurde weggelassen und ist nur in diesem Fenster.</translation>
    </message>
    <message>
        <source>Saved %1 of %2 recipes; %3 were left out and are only in this window.</source>
        <translation>%1 von %2 Rezepten gespeichert; %3 wurden weggelassen und sind nur in diesem Fenster.</translation>
    </message>
    <message>
        <source>1 name was cut or changed to fit; the full name is only in this window.</source>
        <translation>1 Name wurde passend gekürzt oder geändert; der volle Name ist nur in diesem Fenster.</translation>
    </message>
    <message>
        <source>%1 names were cut or changed to fit; the full names are only in this window.</source>
        <translation>%1 Namen wurden passend gekürzt oder geändert; die vollen Namen sind nur in diesem Fenster.</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>The folder of %1 is no longer there. Was the drive removed?</source>
        <translation>Der Ordner von %1 ist nicht mehr da. Wurde das Laufwerk entfernt?</translation>
    </message>
    <message>
        <source>%1
Put the drive back and choose Try Again, or save the recipes somewhere else.</source>
        <translation>%1
Stecken Sie das Laufwerk wieder ein und wählen Sie „Erneut versuchen“, oder speichern Sie die Rezepte woanders.</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Datei geändert</translation>
    </message>
    <message>
        <source>%1 was changed by another program since you opened it.</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Overwrite replaces that version with yours (a backup of it is kept). Save As… keeps both.</source>
        <translation>„Überschreiben“ ersetzt jene Fassung durch Ihre (eine Sicherung davon bleibt). „Speichern unter …“ behält beide.</translation>
    </message>
    <message>
        <source>Save Recipe File</source>
        <translation>Rezeptdatei speichern</translation>
    </message>
    <message>
        <source>No Backup</source>
        <translation>Keine Sicherung</translation>
    </message>
    <message>
        <source>No backup of %1 can be made: %2. Save without a backup?</source>
        <translation>Von %1 kann keine Sicherung angelegt werden: %2. Ohne Sicherung speichern?</translation>
    </message>
    <message>
        <source>Backups are kept in %1.</source>
        <translation>Sicherungen werden in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Error saving file: </source>
        <translation>Fehler beim Speichern der Datei: </translation>
    </message>
    <message>
        <source>%1 was deleted or moved by another program. Its recipes are now only in this window.</source>
        <translation>%1 wurde von einem anderen Programm gelöscht oder verschoben. Die Rezepte sind jetzt nur noch in diesem Fenster.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>%1 wurde von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Your unsaved changes are kept. When you save, you choose whether to overwrite that version or save yours under another name.</source>
        <translation>Ihre ungespeicherten Änderungen bleiben erhalten. Beim Speichern wählen Sie, ob Sie jene Fassung überschreiben oder Ihre unter einem anderen Namen speichern.</translation>
    </message>
    <message>
        <source>Reload it to see that version, or keep the recipes shown here (they then count as unsaved, so nothing is lost on closing).</source>
        <translation>Laden Sie sie neu, um jene Fassung zu sehen, oder behalten Sie die hier gezeigten Rezepte (sie gelten dann als ungespeichert, damit beim Schließen nichts verloren geht).</translation>
    </message>
    <message>
        <source>No recipes to export</source>
        <translation>Keine Rezepte zum Exportieren</translation>
    </message>
    <message>
        <source>Export to %1</source>
        <translation>Als %1 exportieren</translation>
    </message>
    <message>
        <source>Error exporting: </source>
        <translation>Fehler beim Exportieren: </translation>
    </message>
    <message>
        <source>Exported %1 recipes to %2</source>
        <translation>%1 Rezepte nach %2 exportiert</translation>
    </message>
    <message>
        <source>Import from JSON</source>
        <translation>Aus JSON importieren</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Aus CSV importieren</translation>
    </message>
    <message>
        <source>Error importing: </source>
        <translation>Fehler beim Importieren: </translation>
    </message>
    <message>
        <source>No recipes found in file</source>
        <translation>Keine Rezepte in der Datei gefunden</translation>
    </message>
    <message>
        <source>Added %1 recipes</source>
        <translation>%1 Rezepte hinzugefügt</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Replaced with %1 recipes</source>
        <translation>Durch %1 Rezepte ersetzt</translation>
    </message>
    <message>
        <source>Error loading backup: </source>
        <translation>Fehler beim Laden der Sicherung: </translation>
    </message>
    <message>
        <source>Backup restored. Save to keep changes.</source>
        <translation>Sicherung wiederhergestellt. Speichern, um die Änderungen zu behalten.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>What turns the list shown here into %1 as it is on disk now:</source>
        <translation>Was die hier gezeigte Liste in %1 verwandelt, so wie die Datei jetzt gespeichert ist:</translation>
    </message>
    <message>
        <source>Export Selected to %1</source>
        <translation>Auswahl als %1 exportieren</translation>
    </message>
    <message>
        <source>%1 is not a .FA1, .json or .csv file</source>
        <translation>%1 ist keine .FA1-, .json- oder .csv-Datei</translation>
    </message>
    <message>
        <source>Merge from File</source>
        <translation>Aus Datei zusammenführen</translation>
    </message>
    <message>
        <source>Error merging: </source>
        <translation>Fehler beim Zusammenführen: </translation>
    </message>
    <message>
        <source>Nothing to merge: every recipe in %1 is already in the list.</source>
        <translation>Nichts zusammenzuführen: Jedes Rezept aus %1 ist schon in der Liste.</translation>
    </message>
    <message>
        <source>Merge 1 recipe from %1</source>
        <translation>1 Rezept aus %1 zusammenführen</translation>
    </message>
    <message>
        <source>Merge %1 recipes from %2</source>
        <translation>%1 Rezepte aus %2 zusammenführen</translation>
    </message>
    <message>
        <source>Merged 1 recipe from %1</source>
        <translation>1 Rezept aus %1 übernommen</translation>
    </message>
    <message>
        <source>Merged %1 recipes from %2</source>
        <translation>%1 Rezepte aus %2 übernommen</translation>
    </message>
    <message>
        <source>Compare with Backup</source>
        <translation>Mit Sicherung vergleichen</translation>
    </message>
    <message>
        <source>What restoring %1 from %2 would change in the list:</source>
        <translation>Was die Wiederherstellung von %1 vom %2 an der Liste ändern würde:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>corvalen::HomeScreen</name>
    <message>
        <source>Recipe Manager</source>
        <translation>Recipe Manager</translation>
    </message>
</context>
<context>
    <name>corvalen::JournalKeeper</name>
    <message>
        <source>The recovery file cannot be locked.</source>
        <translation>Die Wiederherstellungsdatei kann nicht gesperrt werden.</translation>
    </message>
    <message>
        <source>The recovery file %1 cannot be removed.</source>
        <translation>Die Wiederherstellungsdatei %1 kann nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>corvalen::ListPanel</name>
    <message>
        <source>No recipes loaded</source>
        <translation>Keine Rezepte geladen</translation>
    </message>
    <message>
        <source>Open .FA1 file</source>
        <translation>.FA1-Datei öffnen</translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation>Rezepte suchen …</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Rezepte suchen</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Clear search and filters</source>
        <translation>Suche und Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Rezepte</translation>
    </message>
    <message>
        <source>Open Recipes.FA1 from %1</source>
        <translation>Recipes.FA1 von %1 öffnen</translation>
    </message>
    <message>
        <source>SHOWING %1 OF %2</source>
        <translation>%1 VON %2 ANGEZEIGT</translation>
    </message>
    <message>
        <source>RECIPES (%1)</source>
        <translation>REZEPTE (%1)</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Showing %1 of %2 recipes</source>
        <translation>%1 von %2 Rezepten angezeigt</translation>
    </message>
    <message>
        <source>1 recipe</source>
        <translation>1 Rezept</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>%1 Rezepte</translation>
    </message>
    <message>
        <source>%1 of %2 recipes selected</source>
        <translation>%1 von %2 Rezepten gewählt</translation>
    </message>
</context>
<context>
    <name>corvalen::MainWindow</name>
    <message>
        <source>Copy Recipe</source>
        <translation>Rezept kopieren</translation>
    </message>
    <message>
        <source>New recipe name</source>
        <translation>Neuer Rezeptname</translation>
    </message>
    <message>
        <source> Copy</source>
        <translation> Kopie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Rezept löschen</translation>
    </message>
    <message>
        <source>%1  —  %2</source>
        <translation>%1  —  %2</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery: %1</source>
        <translation>Ungespeicherte Änderungen können nicht für eine Wiederherstellung aufbewahrt werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n recipes?</source>
        <translation>
            <numerusform>%n Rezept löschen?</numerusform>
            <numerusform>%n Rezepte löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Recipes</source>
        <translation>Rezepte löschen</translation>
    </message>
</context>
<context>
    <name>corvalen::MergeDialog</name>
    <message>
        <source>Merge Recipes</source>
        <translation>Rezepte zusammenführen</translation>
    </message>
    <message>
        <source>Check the recipes to take from %1. New recipes go to the end of the list; a checked recipe that differs takes the settings it has there.</source>
        <translation>Haken Sie die Rezepte an, die Sie aus %1 übernehmen möchten. Neue Rezepte kommen ans Ende der Liste; ein angehaktes Rezept, das abweicht, übernimmt die Einstellungen von dort.</translation>
    </message>
    <message>
        <source>Recipes in %1</source>
        <translation>Rezepte in %1</translation>
    </message>
    <message>
        <source>+ new: %1</source>
        <translation>+ neu: %1</translation>
    </message>
    <message>
        <source>differs: %1</source>
        <translation>weicht ab: %1</translation>
    </message>
    <message>
        <source>1 recipe is the same in both</source>
        <translation>1 Rezept ist in beiden gleich</translation>
    </message>
    <message>
        <source>%1 recipes are the same in both</source>
        <translation>%1 Rezepte sind in beiden gleich</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>The list will hold %1 of %2 recipes.</source>
        <translation>Die Liste wird %1 von %2 Rezepten enthalten.</translation>
    </message>
    <message>
        <source>The list would hold %1 recipes, %2 more than the cooktop file holds (%3). Uncheck some new recipes.</source>
        <translation>Die Liste würde %1 Rezepte enthalten, %2 mehr, als die Kochfeld-Datei fasst (%3). Entfernen Sie bei einigen neuen Rezepten den Haken.</translation>
    </message>
</context>
<context>
    <name>corvalen::NameField</name>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 von %2 Zeichen</translation>
    </message>
</context>
<context>
    <name>corvalen::Notice</name>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>corvalen::OnboardingDialog</name>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>Recipe Manager helps you create and organize recipes for your Velmora Corvalen induction cooktop.</source>
        <translation>Recipe Manager hilft Ihnen, Rezepte für Ihr Induktionskochfeld Velmora Corvalen zu erstellen und zu ordnen.</translation>
    </message>
    <message>
        <source>Open .FA1 Files</source>
        <translation>.FA1-Dateien öffnen</translation>
    </message>
    <message>
        <source>Load recipe files from your Corvalen. The file is named QV7305.FA1 on the USB drive.</source>
        <translation>Laden Sie Rezeptdateien von Ihrem Corvalen. Die Datei heißt auf dem USB-Laufwerk QV7305.FA1.</translation>
    </message>
    <message>
        <source>Create Recipes</source>
        <translation>Rezepte erstellen</translation>
    </message>
    <message>
        <source>Add new recipes with custom temperatures, timers, and intensity settings. Choose from 50+ built-in presets.</source>
        <translation>Legen Sie neue Rezepte mit eigener Temperatur, eigenem Timer und eigener Intensität an. Wählen Sie aus über 50 eingebauten Vorlagen.</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Ordnen</translation>
    </message>
    <message>
        <source>Drag and drop to reorder recipes. Search and filter by category. Export to CSV or JSON.</source>
        <translation>Ordnen Sie Rezepte per Ziehen und Ablegen neu. Suchen und filtern Sie nach Kategorie. Exportieren Sie als CSV oder JSON.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Save &amp; Transfer</source>
        <translation>Speichern &amp; Übertragen</translation>
    </message>
    <message>
        <source>Save your recipes as an .FA1 file and copy it to your Corvalen&apos;s USB drive. That&apos;s it!</source>
        <translation>Speichern Sie Ihre Rezepte als .FA1-Datei und kopieren Sie sie auf das USB-Laufwerk Ihres Corvalen. Fertig!</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3</source>
        <translation>Seite %1 von %2: %3</translation>
    </message>
    <message>
        <source>Use %1 to open, %2 to save, %3 to add recipes, %4 to undo, %5 to merge recipes from another file, and arrow keys to navigate.</source>
        <translation>Mit %1 öffnen, mit %2 speichern, mit %3 Rezepte hinzufügen, mit %4 rückgängig machen, mit %5 Rezepte aus einer anderen Datei übernehmen und mit den Pfeiltasten navigieren.</translation>
    </message>
</context>
<context>
    <name>corvalen::Prompts</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Add to Existing</source>
        <translation>Zu vorhandenen hinzufügen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Save Without Backup</source>
        <translation>Ohne Sicherung speichern</translation>
    </message>
    <message>
        <source>Show Differences</source>
        <translation>Unterschiede zeigen</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
</context>
<context>
    <name>corvalen::RecipeDetail</name>
    <message>
        <source>%1 of 4 bars</source>
        <translation>%1 von 4 Balken</translation>
    </message>
    <message>
        <source>Intensity %1</source>
        <translation>Intensität %1</translation>
    </message>
    <message>
        <source>RAW DATA</source>
        <translation>ROHDATEN</translation>
    </message>
    <message>
        <source>Raw settings bytes</source>
        <translation>Rohe Einstellungsbytes</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation>Timerstart</translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation>Timerende</translation>
    </message>
    <message>
        <source>None (hold temp)</source>
        <translation>Keiner (Temp. halten)</translation>
    </message>
</context>
<context>
    <name>corvalen::RecipeDocument</name>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate %1</source>
        <translation>%1 duplizieren</translation>
    </message>
    <message numerus="yes">
        <source>Import %n Recipes</source>
        <translation>
            <numerusform>%n Rezept importieren</numerusform>
            <numerusform>%n Rezepte importieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Recipes</source>
        <translation>
            <numerusform>%n Rezept duplizieren</numerusform>
            <numerusform>%n Rezepte duplizieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Recipes</source>
        <translation>
            <numerusform>%n Rezept verschieben</numerusform>
            <numerusform>%n Rezepte verschieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Recipes</source>
        <translation>
            <numerusform>%n Rezept löschen</numerusform>
            <numerusform>%n Rezepte löschen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvalen::RecipeWizardDialog</name>
    <message>
        <source>%1m</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>Recipe Wizard</source>
        <translation>Rezept-Assistent</translation>
    </message>
    <message>
        <source>Set Temperature</source>
        <translation>Temperatur einstellen</translation>
    </message>
    <message>
        <source>Choose the cooking temperature</source>
        <translation>Wählen Sie die Gartemperatur</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>Timer-Einstellungen</translation>
    </message>
    <message>
        <source>Configure the cooking timer</source>
        <translation>Stellen Sie den Gartimer ein</translation>
    </message>
    <message>
        <source>Final Details</source>
        <translation>Letzte Angaben</translation>
    </message>
    <message>
        <source>Name your recipe and review</source>
        <translation>Benennen und prüfen Sie Ihr Rezept</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Arrow up and down change the temperature by 10%1, arrow right and left by 1%1</source>
        <translation>Pfeil auf und ab ändern die Temperatur um 10%1, Pfeil rechts und links um 1%1</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>INTENSITY</source>
        <translation>INTENSITÄT</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Subtract %1 minutes</source>
        <translation>%1 Minuten abziehen</translation>
    </message>
    <message>
        <source>Add %1 minutes</source>
        <translation>%1 Minuten hinzufügen</translation>
    </message>
    <message>
        <source>Use Timer</source>
        <translation>Timer verwenden</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Timer Starts</source>
        <translation>Timer startet</translation>
    </message>
    <message>
        <source>When Timer Ends</source>
        <translation>Wenn der Timer endet</translation>
    </message>
    <message>
        <source>Hold Temperature Mode</source>
        <translation>Temperatur halten</translation>
    </message>
    <message>
        <source>Temperature will be maintained until manually stopped</source>
        <translation>Die Temperatur wird gehalten, bis Sie sie von Hand beenden</translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation>Rezeptname</translation>
    </message>
    <message>
        <source>Enter a name for your recipe</source>
        <translation>Geben Sie Ihrem Rezept einen Namen</translation>
    </message>
    <message>
        <source>RECIPE SUMMARY</source>
        <translation>REZEPTÜBERSICHT</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation>Timerstart</translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation>Timerende</translation>
    </message>
    <message>
        <source>Please enter a recipe name</source>
        <translation>Bitte einen Rezeptnamen eingeben</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2</source>
        <translation>Schritt %1 von 3: %2</translation>
    </message>
    <message>
        <source>Step %1 of 3, %2</source>
        <translation>Schritt %1 von 3, %2</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>current</source>
        <translation>aktuell</translation>
    </message>
    <message>
        <source>to come</source>
        <translation>folgt</translation>
    </message>
    <message>
        <source>Create Recipe</source>
        <translation>Rezept erstellen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>New Recipe</source>
        <translation>Neues Rezept</translation>
    </message>
    <message>
        <source>Timer will count down during cooking</source>
        <translation>Der Timer zählt während des Garens herunter</translation>
    </message>
    <message>
        <source>Temperature will be held indefinitely</source>
        <translation>Die Temperatur wird unbegrenzt gehalten</translation>
    </message>
    <message>
        <source>Duration %1</source>
        <translation>Dauer %1</translation>
    </message>
    <message>
        <source>Off (hold temp)</source>
        <translation>Aus (Temp. halten)</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
</context>
<context>
    <name>corvalen::RecoveryFlow</name>
    <message>
        <source>A recovery file could not be read (%1) and was set aside as %2.</source>
        <translation>Eine Wiederherstellungsdatei war nicht lesbar (%1) und wurde als %2 beiseitegelegt.</translation>
    </message>
    <message>
        <source>A recovery file could not be read (%1) and could not be set aside: %2</source>
        <translation>Eine Wiederherstellungsdatei war nicht lesbar (%1) und konnte nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>Changes to %1 were not saved when the program stopped.</source>
        <translation>Änderungen an %1 waren nicht gespeichert, als das Programm endete.</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>%1 is no longer in that folder.</source>
        <translation>%1 ist nicht mehr in diesem Ordner.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since then.</source>
        <translation>%1 wurde seitdem von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>A recipe list that was never saved to a file was left when the program stopped.</source>
        <translation>Als das Programm endete, blieb eine Rezeptliste übrig, die nie in einer Datei gespeichert wurde.</translation>
    </message>
    <message>
        <source>Last change: %1</source>
        <translation>Letzte Änderung: %1</translation>
    </message>
    <message>
        <source>Changes: %1</source>
        <translation>Änderungen: %1</translation>
    </message>
    <message>
        <source>Recipes: %1</source>
        <translation>Rezepte: %1</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes?</source>
        <translation>Ungespeicherte Änderungen wiederherstellen?</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 will be lost.</source>
        <translation>Die ungespeicherten Änderungen an %1 gehen verloren.</translation>
    </message>
    <message>
        <source>The unsaved recipe list will be lost.</source>
        <translation>Die ungespeicherte Rezeptliste geht verloren.</translation>
    </message>
    <message>
        <source>Discard Unsaved Changes?</source>
        <translation>Ungespeicherte Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>The recovery file %1 cannot be removed.</source>
        <translation>Die Wiederherstellungsdatei %1 kann nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>corvalen::RecoveryJournal</name>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it is not a recovery file</source>
        <translation>sie ist keine Wiederherstellungsdatei</translation>
    </message>
    <message>
        <source>it was written by a newer version of this program</source>
        <translation>sie stammt von einer neueren Version dieses Programms</translation>
    </message>
    <message>
        <source>it is incomplete</source>
        <translation>sie ist unvollständig</translation>
    </message>
    <message>
        <source>it is incomplete or damaged (its checksum does not match)</source>
        <translation>sie ist unvollständig oder beschädigt (ihre Prüfsumme stimmt nicht)</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>an ihrer Stelle steht ein Ordner</translation>
    </message>
    <message>
        <source>it is larger than any recovery file can be</source>
        <translation>sie ist größer, als eine Wiederherstellungsdatei sein kann</translation>
    </message>
    <message>
        <source>%1 cannot be renamed.</source>
        <translation>%1 kann nicht umbenannt werden.</translation>
    </message>
</context>
<context>
    <name>corvalen::SaveSuccessDialog</name>
    <message>
        <source>File Saved!</source>
        <translation>Datei gespeichert!</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>No backup could be made: %1</source>
        <translation>Es konnte keine Sicherung angelegt werden: %1</translation>
    </message>
    <message>
        <source>Enjoying Recipe Manager?</source>
        <translation>Gefällt Ihnen Recipe Manager?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>corvalen::SelectionSummary</name>
    <message>
        <source>Copy All</source>
        <translation>Alle kopieren</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>%1 recipes selected</source>
        <translation>%1 Rezepte gewählt</translation>
    </message>
    <message>
        <source>Selected recipes: %1</source>
        <translation>Gewählte Rezepte: %1</translation>
    </message>
</context>
<context>
    <name>corvalen::Spinner</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>corvalen::TemperatureDial</name>
    <message>
        <source>Target temperature</source>
        <translation>Zieltemperatur</translation>
    </message>
</context>
<context>
    <name>corvalen::TimerDisplay</name>
    <message>
        <source>H    M    S</source>
        <translation>H    M    S</translation>
    </message>
    <message>
        <source>M    S</source>
        <translation>M    S</translation>
    </message>
    <message>
        <source>@TEMP</source>
        <translation>@TEMP</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation>MANUELL</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>SOFORT</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Timer %1</translation>
    </message>
    <message>
        <source>Starts: %1</source>
        <translation>Start: %1</translation>
    </message>
    <message>
        <source>No timer</source>
        <translation>Kein Timer</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the recipe file of the Corvalen cooktop.</source>
        <translation>Bearbeitet die Rezeptdatei des Corvalen-Kochfelds.</translation>
    </message>
    <message>
        <source>A recipe file (.FA1) to open.</source>
        <translation>Eine zu öffnende Rezeptdatei (.FA1).</translation>
    </message>
</context>
</TS>
