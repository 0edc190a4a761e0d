<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BackupService</name>
    <message>
        <source>Just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlLabel</name>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Med-Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Med-High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At Temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer cannot be negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer hours cannot exceed 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature must be 75-510°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe data must be 36 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is too large to back up (%1 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory to read this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe %1: &quot;%2&quot; must be %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe %1: expected an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON nesting is too deep (more than %1 levels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected a JSON object at the top level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;recipes&quot; must be an array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file is too large (%1 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file size: expected %1, got %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>%1 after a damaged block marker (byte %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a damaged block marker (byte %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record with a wrong checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>records with a wrong checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record without a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>records without a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name with bytes after its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>names with bytes after their end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>place with data after the end of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>places with data after the end of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file holds data the program cannot keep: %1. Saving will drop or change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte %1: a record stands where a block marker belongs; from here on the app reads out of step with the blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte %1: the block marker after the end of the list holds data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte %1: a slot after the first empty one still holds data (never read by the cooktop)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: a record without a name (the app skips it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: bytes after the end of the name are not kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: wrong checksum (stored %1, expected %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: name holds characters the app does not accept (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte %1: the last block marker holds data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 row was skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows were skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 value was adjusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 values were adjusted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Chocolate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempering white chocolate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempering milk chocolate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempering dark chocolate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melting white chocolate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melting milk chocolate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melting dark chocolate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eggs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasteurizing eggs in shell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French-style slow scrambled eggs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traditional poached eggs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic French omelet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fried eggs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green tea brewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White tea brewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oolong tea brewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herbal tea brewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black tea brewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding beurre blanc emulsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding hollandaise sauce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulsified butter for basting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custard sauce / ice cream base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastry cream custard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lemon curd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simmering cranberry sauce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear consommé, bare simmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear stock, sub-simmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract kombu, remove at this temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add bonito, steep briefly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Butter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clarifying butter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beurre noisette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweating garlic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sautéing garlic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low &amp; slow caramelized onions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sautéing carrots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caramelizing carrots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep frying (general)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep frying donuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French fries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep fried potatoes (hot fry)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frying curry paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Griddle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low &amp; slow grilled cheese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pancakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crepes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stir frying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooking steak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooking burger medium-rare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooking burger medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searing burgers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searing steak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searing scallops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High heat sear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max heat sear for sous vide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proteins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poaching lobster in beurre monté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gentle fish poaching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stir frying shrimp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooking cubed chicken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low &amp; slow confit in fat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Candy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread stage for syrups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft ball stage for fudge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firm ball stage for caramels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard ball stage for nougat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft crack stage for taffy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard crack stage for brittle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caramel stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark caramel sauce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toasting nuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toasting spices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import %1 Recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found %1 recipes to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How would you like to import them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Existing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeCategory</name>
    <message>
        <source>Proteins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seafood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eggs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dairy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beverages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Candy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>%1+Shift+Z or %1+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a recipe file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate the selected recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up / Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous / next recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the selected recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete or Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the search, category and sort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::AboutDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Recipe Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe Manager logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for Corvalen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create, edit, and organize your .FA1 recipe files for the Velmora Corvalen induction cooktop.

Not affiliated with Velmora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built by </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built by Quintrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::Actions</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Recipe Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the cooktop file holds at most %2 recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::AddRecipeDialog</name>
    <message>
        <source>Add Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FROM PRESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COPY EXISTING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source of the new recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a recipe to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::BackupHistoryDialog</name>
    <message>
        <source>1 recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder not recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backups yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups are created automatically when you save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to 10 backups per file are kept automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore %1 from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete backup of %1 from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the backup folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the backup folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete backup from %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete the backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore &quot;%1&quot; from %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will open the backup file. Save it to replace your current file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all backup files? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete all backups: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete all backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> backups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::EditRecipeDialog</name>
    <message>
        <source>Edit Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter recipe name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer in minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooktop: %1°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a recipe name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recipe with this name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer must be 0-%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::EmptyRecipeDetail</name>
    <message>
        <source>Select a recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a recipe from the list to view details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::FileFlow</name>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your recipes have unsaved changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recipe File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Data Will Not Be Kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cooktop file holds at most %1 recipes: the last %2 will be left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 recipe has an empty name and will not be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 recipes have empty names and will not be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These names are too long or hold characters the cooktop cannot store, and will be cut or changed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  … and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Recipes Will Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not everything fits in the cooktop file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 of %2 recipes; 1 was left out and is only in this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 of %2 recipes; %3 were left out and are only in this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 name was cut or changed to fit; the full name is only in this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names were cut or changed to fit; the full names are only in this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of %1 is no longer there. Was the drive removed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Put the drive back and choose Try Again, or save the recipes somewhere else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program since you opened it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite replaces that version with yours (a backup of it is kept). Save As… keeps both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Recipe File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your unsaved changes are kept. When you save, you choose whether to overwrite that version or save yours under another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload it to see that version, or keep the recipes shown here (they then count as unsaved, so nothing is lost on closing).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipes to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error exporting: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1 recipes to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error importing: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipes found in file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1 recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced with %1 recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading backup: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup restored. Save to keep changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::HomeScreen</name>
    <message>
        <source>About Recipe Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECIPE MANAGER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for Corvalen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNSAVED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipes loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open .FA1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear search and filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recipes.FA1 from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHOWING %1 OF %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECIPES (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::MainWindow</name>
    <message>
        <source>Copy Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New recipe name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  —  %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::NameField</name>
    <message>
        <source>%1 of %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::Notice</name>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::OnboardingDialog</name>
    <message>
        <source>Welcome!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe Manager helps you create and organize recipes for your Velmora Corvalen induction cooktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open .FA1 Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load recipe files from your Corvalen. The file is named QV7305.FA1 on the USB drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new recipes with custom temperatures, timers, and intensity settings. Choose from 50+ built-in presets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop to reorder recipes. Search and filter by category. Export to CSV or JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use %1+O to open, %1+S to save, %1+N to add recipes, %1+Z to undo, and arrow keys to navigate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp; Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save your recipes as an .FA1 file and copy it to your Corvalen&apos;s USB drive. That&apos;s it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::Prompts</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Existing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::RecipeDetail</name>
    <message>
        <source>%1 of 4 bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw settings bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None (hold temp)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::RecipeDocument</name>
    <message>
        <source>Edit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Import %n Recipes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::RecipeWizardDialog</name>
    <message>
        <source>%1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the cooking temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the cooking timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name your recipe and review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow up and down change the temperature by 10%1, arrow right and left by 1%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INTENSITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract %1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Timer Ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Temperature Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature will be maintained until manually stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for your recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECIPE SUMMARY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a recipe name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of 3: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of 3, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to come</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer will count down during cooking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature will be held indefinitely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off (hold temp)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::SaveSuccessDialog</name>
    <message>
        <source>File Saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup could be made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enjoying Recipe Manager?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::Spinner</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::TemperatureDial</name>
    <message>
        <source>Target temperature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvalen::TimerDisplay</name>
    <message>
        <source>H    M    S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M    S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>@TEMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No timer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the recipe file of the Corvalen cooktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recipe file (.FA1) to open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
