<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Animals</name>
    <message>
        <source>brown crab</source>
        <translation>braune Krabbe</translation>
    </message>
    <message>
        <source>blue big-eyed creature with yellow feet</source>
        <translation>blaues Wesen mit großen Augen und gelben Füßen</translation>
    </message>
    <message>
        <source>red creature in a cyan hood</source>
        <translation>rotes Wesen mit türkisfarbener Kapuze</translation>
    </message>
    <message>
        <source>yellow fish</source>
        <translation>gelber Fisch</translation>
    </message>
    <message>
        <source>jellyfish</source>
        <translation>Qualle</translation>
    </message>
    <message>
        <source>ginger cat</source>
        <translation>rote Katze</translation>
    </message>
    <message>
        <source>white cat</source>
        <translation>weiße Katze</translation>
    </message>
    <message>
        <source>grey and white terrier with a red collar</source>
        <translation>grau-weißer Terrier mit rotem Halsband</translation>
    </message>
    <message>
        <source>black and tan dog</source>
        <translation>schwarz-brauner Hund</translation>
    </message>
    <message>
        <source>basset hound</source>
        <translation>Basset</translation>
    </message>
    <message>
        <source>white rabbit</source>
        <translation>weißes Kaninchen</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>blauer Fisch</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>Pinguin</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>Schnecke</translation>
    </message>
    <message>
        <source>grey cat with a bushy tail</source>
        <translation>graue Katze mit buschigem Schwanz</translation>
    </message>
    <message>
        <source>blue frog</source>
        <translation>blauer Frosch</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>Schildkröte</translation>
    </message>
    <message>
        <source>green cartoon frog</source>
        <translation>grüner Comicfrosch</translation>
    </message>
    <message>
        <source>green chameleon</source>
        <translation>grünes Chamäleon</translation>
    </message>
    <message>
        <source>green snake</source>
        <translation>grüne Schlange</translation>
    </message>
    <message>
        <source>blue butterfly</source>
        <translation>blauer Schmetterling</translation>
    </message>
    <message>
        <source>earwig</source>
        <translation>Ohrwurm</translation>
    </message>
    <message>
        <source>hairy spider</source>
        <translation>haarige Spinne</translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation>Marienkäfer</translation>
    </message>
    <message>
        <source>blue beetle</source>
        <translation>blauer Käfer</translation>
    </message>
    <message>
        <source>green alien</source>
        <translation>grüner Außerirdischer</translation>
    </message>
    <message>
        <source>blue monster</source>
        <translation>blaues Monster</translation>
    </message>
    <message>
        <source>brown squirrel with goggles</source>
        <translation>braunes Eichhörnchen mit Schutzbrille</translation>
    </message>
    <message>
        <source>amoeba</source>
        <translation>Amöbe</translation>
    </message>
    <message>
        <source>pink worm</source>
        <translation>rosa Wurm</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file could not be written; follows the file&apos;s path in a sentence.</extracomment>
        <translation>keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>The program&apos;s own path is not known, so the desktop cannot be told how to start it.</source>
        <translation>Der Pfad des Programms ist nicht bekannt, daher kann dem Desktop nicht mitgeteilt werden, wie es zu starten ist.</translation>
    </message>
    <message>
        <source>The program&apos;s path %1 is not UTF-8, which a desktop entry cannot hold. Rename its folders or the program so that the path is UTF-8.</source>
        <extracomment>%1 is the program&apos;s path; a desktop entry is the file that starts it with the session.</extracomment>
        <translation>Der Pfad des Programms, %1, ist kein UTF-8, und ein Desktop-Eintrag kann nur UTF-8 enthalten. Benenne seine Ordner oder das Programm so um, dass der Pfad gültiges UTF-8 ist.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; Moxikin 2 leaves it as it is.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 ist keine reguläre Datei; Moxikin 2 lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>The program&apos;s path cannot be written in a desktop entry.</source>
        <translation>Der Pfad des Programms lässt sich nicht in einen Desktop-Eintrag schreiben.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>%1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>%1 could not be removed (%2).</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>%1 konnte nicht entfernt werden (%2).</translation>
    </message>
</context>
<context>
    <name>CareAnswers</name>
    <message>
        <source>I dont want to play right now!</source>
        <extracomment>The pet, in a message box, offered a game while it did not ask to play.</extracomment>
        <translation>Ich will gerade nicht spielen!</translation>
    </message>
    <message>
        <source>I feel much better thanks</source>
        <extracomment>The pet, in a message box, given medicine while it said it was unwell.</extracomment>
        <translation>Mir geht’s schon viel besser, danke!</translation>
    </message>
    <message>
        <source>I am not sick!</source>
        <extracomment>The pet, in a message box, given medicine while it was not unwell.</extracomment>
        <translation>Ich bin doch gar nicht krank!</translation>
    </message>
    <message>
        <source>Thank you I am full now!!</source>
        <extracomment>The pet, in a message box, fed while it asked for food.</extracomment>
        <translation>Danke, jetzt bin ich satt!!</translation>
    </message>
    <message>
        <source>Im not hungry, thanks anyway.</source>
        <extracomment>The pet, in a message box, fed while it did not ask for food.</extracomment>
        <translation>Ich hab keinen Hunger, aber trotzdem danke.</translation>
    </message>
    <message>
        <source>Thanks for cleaning my pen!</source>
        <extracomment>The pet, in a message box, its pen cleaned while it asked for that.</extracomment>
        <translation>Danke, dass du meinen Laufstall saubergemacht hast!</translation>
    </message>
    <message>
        <source>I dont need to be cleaned.</source>
        <extracomment>The pet, in a message box, its pen cleaned while it did not ask for that.</extracomment>
        <translation>Bei mir ist doch alles sauber.</translation>
    </message>
</context>
<context>
    <name>DangerWarning</name>
    <message>
        <source>Your pet is close to dying of neglect! Answer its requests in time to save it.</source>
        <extracomment>Warning for a pet without a name, in the panel and in notifications.</extracomment>
        <translation>Dein Haustier stirbt bald an Vernachlässigung! Erfülle seine Wünsche rechtzeitig, um es zu retten.</translation>
    </message>
    <message>
        <source>%1 is close to dying of neglect! Answer its requests in time to save it.</source>
        <extracomment>Warning in the panel and in notifications; %1 is the pet&apos;s name.</extracomment>
        <translation>%1 stirbt bald an Vernachlässigung! Erfülle die Wünsche rechtzeitig, um dein Haustier zu retten.</translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Show</source>
        <extracomment>What clicking a notification of the pet&apos;s request does, where the desktop shows it as a button: it shows the pet window.</extracomment>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>EventSound</name>
    <message>
        <source>The pet asks for something</source>
        <extracomment>Description of the sound of a request, which the desktop may show or speak instead of playing it.</extracomment>
        <translation>Das Haustier hat einen Wunsch</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Moxikin 2</source>
        <extracomment>Window title.</extracomment>
        <translation>Über Moxikin 2</translation>
    </message>
    <message>
        <source>Moxikin 2 logo, a blue fish</source>
        <extracomment>What a screen reader says for the program&apos;s logo picture.</extracomment>
        <translation>Moxikin-2-Logo, ein blauer Fisch</translation>
    </message>
    <message>
        <source>Contact Information</source>
        <translation>Kontaktdaten</translation>
    </message>
    <message>
        <source>Contact Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Home Page Location</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers of the program&apos;s version.</extracomment>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>BlocksGame</name>
    <message>
        <source>block %1</source>
        <extracomment>A lettered block, for screen readers; %1 is its letter, A to F.</extracomment>
        <translation>Klötzchen %1</translation>
    </message>
    <message>
        <source>The Blocks Game</source>
        <extracomment>Window title.</extracomment>
        <translation>Das Klötzchenspiel</translation>
    </message>
    <message>
        <source>Type your answer here!!</source>
        <translation>Gib hier deine Antwort ein!!</translation>
    </message>
    <message>
        <source>FINISH</source>
        <extracomment>Button that hands in the typed answer; little room.</extracomment>
        <translation>PRÜFEN</translation>
    </message>
    <message>
        <source>block %1, shown %2 of 6</source>
        <extracomment>A block that has appeared, for screen readers; %1 is its letter, A to F, and %2 its place in the order the blocks appeared in.</extracomment>
        <translation>Klötzchen %1, an %2. Stelle von 6</translation>
    </message>
    <message>
        <source>Blocks shown: %1</source>
        <extracomment>Announced as each block appears; %1 lists the letters so far, such as &quot;A, E, C&quot;.</extracomment>
        <translation>Gezeigte Klötzchen: %1</translation>
    </message>
    <message>
        <source>Blocks shown: %1. Type your answer here!!</source>
        <extracomment>Announced once all six blocks have appeared; %1 lists their letters, such as &quot;A, E, C, F, D, B&quot;. The second sentence is the caption of the answer box.</extracomment>
        <translation>Gezeigte Klötzchen: %1. Gib hier deine Antwort ein!!</translation>
    </message>
    <message>
        <source>Correct!!</source>
        <translation>Richtig!!</translation>
    </message>
    <message>
        <source>Wrong Answer</source>
        <translation>Falsche Antwort</translation>
    </message>
</context>
<context>
    <name>BombGame</name>
    <message>
        <source>Bomb Game</source>
        <extracomment>Window title.</extracomment>
        <translation>Bombenspiel</translation>
    </message>
    <message>
        <source>lit bomb</source>
        <translation>brennende Bombe</translation>
    </message>
    <message>
        <source>red wire</source>
        <translation>rotes Kabel</translation>
    </message>
    <message>
        <source>blue wire</source>
        <translation>blaues Kabel</translation>
    </message>
    <message>
        <source>green wire</source>
        <translation>grünes Kabel</translation>
    </message>
    <message>
        <source>explosion</source>
        <translation>Explosion</translation>
    </message>
    <message>
        <source>BOOOOOMB</source>
        <extracomment>The message of a lost game: the bombs go off.</extracomment>
        <translation>KAWUUUUMM</translation>
    </message>
    <message>
        <source>You Stopped the Bombs</source>
        <translation>Du hast die Bomben entschärft</translation>
    </message>
</context>
<context>
    <name>FirstRunGate</name>
    <message>
        <source>Moxikin 2 is starting</source>
        <extracomment>What a screen reader says while the game starts; no text is on screen then.</extracomment>
        <translation>Moxikin 2 startet</translation>
    </message>
</context>
<context>
    <name>DieGame</name>
    <message>
        <source>The Die Game</source>
        <extracomment>Window title.</extracomment>
        <translation>Das Würfelspiel</translation>
    </message>
    <message>
        <source>red die</source>
        <translation>roter Würfel</translation>
    </message>
    <message>
        <source>number 1</source>
        <translation>Zahl 1</translation>
    </message>
    <message>
        <source>number 2</source>
        <translation>Zahl 2</translation>
    </message>
    <message>
        <source>number 3</source>
        <translation>Zahl 3</translation>
    </message>
    <message>
        <source>number 4</source>
        <translation>Zahl 4</translation>
    </message>
    <message>
        <source>number 5</source>
        <translation>Zahl 5</translation>
    </message>
    <message>
        <source>number 6</source>
        <translation>Zahl 6</translation>
    </message>
    <message>
        <source>Good Guess!!!</source>
        <translation>Gut geraten!!!</translation>
    </message>
    <message>
        <source>Wrong Guess</source>
        <translation>Falsch geraten</translation>
    </message>
</context>
<context>
    <name>EightBallGame</name>
    <message>
        <source>EightBall Game</source>
        <extracomment>Window title.</extracomment>
        <translation>8-Ball-Spiel</translation>
    </message>
    <message>
        <source>pool table</source>
        <translation>Billardtisch</translation>
    </message>
    <message>
        <source>top left pocket</source>
        <translation>Loch oben links</translation>
    </message>
    <message>
        <source>top right pocket</source>
        <translation>Loch oben rechts</translation>
    </message>
    <message>
        <source>middle right pocket</source>
        <translation>Loch Mitte rechts</translation>
    </message>
    <message>
        <source>middle left pocket</source>
        <translation>Loch Mitte links</translation>
    </message>
    <message>
        <source>bottom right pocket</source>
        <translation>Loch unten rechts</translation>
    </message>
    <message>
        <source>bottom left pocket</source>
        <translation>Loch unten links</translation>
    </message>
    <message>
        <source>eight ball</source>
        <translation>schwarze Acht</translation>
    </message>
    <message>
        <source>Good Shot!!!</source>
        <translation>Guter Stoß!!!</translation>
    </message>
    <message>
        <source>Missed The Hole</source>
        <translation>Loch verfehlt</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>What To Do With Your Moxikin</source>
        <extracomment>Window title, shown until the window names the pet.</extracomment>
        <translation>So kümmerst du dich um dein Moxikin</translation>
    </message>
    <message>
        <source>What to do with %1</source>
        <extracomment>Window title; %1 is the pet&apos;s name.</extracomment>
        <translation>So kümmerst du dich um %1</translation>
    </message>
</context>
<context>
    <name>GameInstructions</name>
    <message>
        <source>Game Instructions</source>
        <extracomment>Window title.</extracomment>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Button that closes the instructions; little room, written in capitals as on the game&apos;s other buttons.</extracomment>
        <translation>ENDE</translation>
    </message>
</context>
<context>
    <name>PetWindow</name>
    <message>
        <source>Feed The Pet</source>
        <extracomment>Tooltip and name of the care button with the strawberry.</extracomment>
        <translation>Haustier füttern</translation>
    </message>
    <message>
        <source>Gives the pet food when it is hungry; it grows a little with each meal</source>
        <extracomment>What the care button with the strawberry does, for screen readers.</extracomment>
        <translation>Gibt dem Haustier Futter, wenn es Hunger hat; mit jeder Mahlzeit wächst es ein wenig</translation>
    </message>
    <message>
        <source>Play With The Pet</source>
        <extracomment>Tooltip and name of the care button with the eight ball.</extracomment>
        <translation>Mit dem Haustier spielen</translation>
    </message>
    <message>
        <source>Opens the game of the pet&apos;s toy when it wants to play</source>
        <extracomment>What the care button with the eight ball does, for screen readers.</extracomment>
        <translation>Öffnet das Spiel zum Spielzeug des Haustiers, wenn es spielen möchte</translation>
    </message>
    <message>
        <source>Clean The Play Pen</source>
        <extracomment>Tooltip and name of the care button with the rubbish bin.</extracomment>
        <translation>Laufstall saubermachen</translation>
    </message>
    <message>
        <source>Cleans the play pen when it has become dirty</source>
        <extracomment>What the care button with the rubbish bin does, for screen readers.</extracomment>
        <translation>Macht den Laufstall sauber, wenn er schmutzig geworden ist</translation>
    </message>
    <message>
        <source>Heal The Pet</source>
        <extracomment>Tooltip and name of the care button with the syringe.</extracomment>
        <translation>Haustier verarzten</translation>
    </message>
    <message>
        <source>Gives the pet medicine when it is unwell</source>
        <extracomment>What the care button with the syringe does, for screen readers.</extracomment>
        <translation>Gibt dem Haustier Medizin, wenn es ihm nicht gut geht</translation>
    </message>
    <message>
        <source>No request</source>
        <extracomment>Name of the request label for screen readers while the pet asks for nothing.</extracomment>
        <translation>Kein Wunsch</translation>
    </message>
    <message>
        <source>Pets Name</source>
        <extracomment>Window title of the pet window until the pet&apos;s name and town replace it.</extracomment>
        <translation>Name des Haustiers</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Title of the frame around the pet&apos;s request.</extracomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Request answered: %1</source>
        <extracomment>Said by screen readers; %1 is the request the player has just answered.</extracomment>
        <translation>Wunsch erfüllt: %1</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Menu of the pet window&apos;s menu bar.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Pet Statistics</source>
        <extracomment>Item of the File menu; opens the pet&apos;s statistics.</extracomment>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>Item of the File menu; opens the game&apos;s instructions.</extracomment>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Reset Pet</source>
        <extracomment>Item of the File menu; opens the window that starts again with a new pet.</extracomment>
        <translation>Haustier zurücksetzen</translation>
    </message>
    <message>
        <source>Sleep While I&apos;m Away</source>
        <extracomment>Checkable item of the File menu: the pet sleeps while the session is locked, the screen saver runs or the computer sleeps.</extracomment>
        <translation>Schlafen, wenn ich weg bin</translation>
    </message>
    <message>
        <source>Start With My Session</source>
        <extracomment>Checkable item of the File menu: the game starts when the player logs in.</extracomment>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu of the pet window&apos;s menu bar.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>About Moxikin 2</source>
        <extracomment>Item of the About menu; &quot;Moxikin 2&quot; is the game&apos;s name.</extracomment>
        <translation>Über Moxikin 2</translation>
    </message>
    <message>
        <source>Your desktop does not let Moxikin 2 keep its window on top. Choose &quot;Always on Top&quot; or &quot;Keep Above Others&quot; in the window menu of its title bar instead.</source>
        <extracomment>The quoted names are those of the window menu&apos;s item in common desktops.</extracomment>
        <translation>Dein Desktop lässt Moxikin 2 sein Fenster nicht im Vordergrund halten. Wähle stattdessen im Fenstermenü seiner Titelleiste „Immer im Vordergrund“ oder „Im Vordergrund halten“.</translation>
    </message>
    <message>
        <source>Your choice holds until Moxikin 2 ends, but it could not be kept for the next time: %1</source>
        <extracomment>%1 says why the choice could not be written to its file.</extracomment>
        <translation>Deine Wahl gilt, bis Moxikin 2 beendet wird, konnte aber nicht für das nächste Mal gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Moxikin 2 could not change how it starts: %1</source>
        <extracomment>%1 says why the desktop&apos;s start-up entry could not be written or removed.</extracomment>
        <translation>Moxikin 2 konnte nicht ändern, wie es gestartet wird: %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Window title of the pet window: %1 is the pet&apos;s name, %2 the town it lives in.</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Keep The Pet Above Other Windows</source>
        <extracomment>Checkable item of the File menu, for a pet without a name.</extracomment>
        <translation>Haustier im Vordergrund halten</translation>
    </message>
    <message>
        <source>Show The Pet In The Panel</source>
        <extracomment>Checkable item of the File menu, for a pet without a name.</extracomment>
        <translation>Haustier in der Leiste zeigen</translation>
    </message>
    <message>
        <source>Keep %1 Above Other Windows</source>
        <extracomment>Checkable item of the File menu; %1 is the pet&apos;s name.</extracomment>
        <translation>%1 im Vordergrund halten</translation>
    </message>
    <message>
        <source>Show %1 In The Panel</source>
        <extracomment>Checkable item of the File menu: the pet in the desktop&apos;s panel (system tray); %1 is the pet&apos;s name.</extracomment>
        <translation>%1 in der Leiste zeigen</translation>
    </message>
    <message>
        <source>%1&apos;s Play Pen (Asleep)</source>
        <extracomment>Title of the frame around the sleeping pet; %1 is its name.</extracomment>
        <translation>Laufstall von %1 (schläft)</translation>
    </message>
    <message>
        <source>%1&apos;s Play Pen</source>
        <extracomment>Title of the frame around the pet; %1 is its name.</extracomment>
        <translation>Laufstall von %1</translation>
    </message>
</context>
<context>
    <name>MarblesGame</name>
    <message>
        <source>The Marbels Game</source>
        <extracomment>Window title.</extracomment>
        <translation>Das Murmelspiel</translation>
    </message>
    <message>
        <source>yellow marble</source>
        <translation>gelbe Murmel</translation>
    </message>
    <message>
        <source>green marble</source>
        <translation>grüne Murmel</translation>
    </message>
    <message>
        <source>grey marble</source>
        <translation>graue Murmel</translation>
    </message>
    <message>
        <source>red marble</source>
        <translation>rote Murmel</translation>
    </message>
    <message>
        <source>blue marble</source>
        <translation>blaue Murmel</translation>
    </message>
    <message>
        <source>pink marble</source>
        <translation>rosa Murmel</translation>
    </message>
    <message>
        <source>bag of marbles</source>
        <translation>Beutel mit Murmeln</translation>
    </message>
    <message>
        <source>Correct Colour</source>
        <translation>Richtige Farbe</translation>
    </message>
    <message>
        <source>Wrong Colour</source>
        <translation>Falsche Farbe</translation>
    </message>
</context>
<context>
    <name>PetChoicePage</name>
    <message>
        <source>Sea Life</source>
        <translation>Meerestiere</translation>
    </message>
    <message>
        <source>Cats And Dogs</source>
        <translation>Katzen und Hunde</translation>
    </message>
    <message>
        <source>Moxikin 1</source>
        <extracomment>The pets of the first game of the series; &quot;Moxikin&quot; is a proper name.</extracomment>
        <translation>Moxikin 1</translation>
    </message>
    <message>
        <source>Reptiles</source>
        <translation>Reptilien</translation>
    </message>
    <message>
        <source>Insects</source>
        <translation>Insekten</translation>
    </message>
    <message>
        <source>Misc.</source>
        <extracomment>Short for miscellaneous: the pets that fit no other section.</extracomment>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Please Choose Your Pet</source>
        <extracomment>Window title of the first adoption page.</extracomment>
        <translation>Bitte wähle dein Haustier</translation>
    </message>
    <message>
        <source>The Egg is a random Pet for that section.</source>
        <translation>Im Ei steckt ein Zufallstier dieser Gruppe.</translation>
    </message>
    <message>
        <source>egg</source>
        <extracomment>What the picture beside the note on eggs shows, for screen readers.</extracomment>
        <translation>Ei</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Button to the previous adoption page; little room.</extracomment>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>Button to the next adoption page; little room.</extracomment>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>Next Selections</source>
        <extracomment>Tooltip of the FORWARD button.</extracomment>
        <translation>Weiter zur nächsten Auswahl</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Button that leaves the adoption; little room.</extracomment>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Tooltip of the EXIT button.</extracomment>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ToyChoicePage</name>
    <message>
        <source>Please Choose Your Pets Toys</source>
        <extracomment>Window title of the second adoption page.</extracomment>
        <translation>Bitte wähle ein Spielzeug</translation>
    </message>
    <message>
        <source>Pick your pets toy!</source>
        <translation>Such deinem Haustier ein Spielzeug aus!</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Button to the previous adoption page; little room.</extracomment>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>Previous Selection</source>
        <extracomment>Tooltip of the BACK button.</extracomment>
        <translation>Zurück zur vorigen Auswahl</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>Button to the next adoption page; little room.</extracomment>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>Next Selection</source>
        <extracomment>Tooltip of the FORWARD button.</extracomment>
        <translation>Weiter zur nächsten Auswahl</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Button that leaves the adoption; little room.</extracomment>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Tooltip of the EXIT button.</extracomment>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>PetDetailsPage</name>
    <message>
        <source>Enter Your Pets Details</source>
        <extracomment>Window title of the last adoption page.</extracomment>
        <translation>Angaben zu deinem Haustier</translation>
    </message>
    <message>
        <source>Please Enter Your Pets Details Below</source>
        <translation>Bitte gib unten die Angaben zu deinem Haustier ein</translation>
    </message>
    <message>
        <source>Please Enter Your Pets Name</source>
        <translation>Wie heißt dein Haustier?</translation>
    </message>
    <message>
        <source>Please Choose your Pets Gender.</source>
        <translation>Männchen oder Weibchen?</translation>
    </message>
    <message>
        <source>Male</source>
        <extracomment>The pet&apos;s gender; the record keeps the English word whatever is shown.</extracomment>
        <translation>Männchen</translation>
    </message>
    <message>
        <source>Female</source>
        <extracomment>The pet&apos;s gender; the record keeps the English word whatever is shown.</extracomment>
        <translation>Weibchen</translation>
    </message>
    <message>
        <source>Please Enter Your Pets Town Name</source>
        <translation>Wo wohnt dein Haustier?</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>Asks for the player&apos;s own name, not the pet&apos;s.</extracomment>
        <translation>Wie heißt du?</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Button to the previous adoption page; little room.</extracomment>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>Previous Selection</source>
        <extracomment>Tooltip of the BACK button.</extracomment>
        <translation>Zurück zur vorigen Auswahl</translation>
    </message>
    <message>
        <source>FINISH</source>
        <extracomment>Button that ends the adoption and shows the new pet; little room.</extracomment>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>Finish</source>
        <extracomment>Tooltip of the FINISH button.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Button that leaves the adoption; little room.</extracomment>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Tooltip of the EXIT button.</extracomment>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>PetStatisticsWindow</name>
    <message>
        <source>Your Pet&apos;s Stats</source>
        <extracomment>Window title, shown until the window names the pet.</extracomment>
        <translation>Haustier-Statistik</translation>
    </message>
    <message>
        <source>Your Pets Age</source>
        <translation>Alter deines Haustiers</translation>
    </message>
    <message>
        <source>Your Pets Weight</source>
        <translation>Gewicht deines Haustiers</translation>
    </message>
    <message>
        <source> %1&apos;s Statistics</source>
        <extracomment>Window title; %1 is the pet&apos;s name. The leading space is part of the title.</extracomment>
        <translation> Statistik von %1</translation>
    </message>
</context>
<context>
    <name>PlaneGame</name>
    <message>
        <source>The Plane Game</source>
        <extracomment>Window title.</extracomment>
        <translation>Das Flugzeugspiel</translation>
    </message>
    <message>
        <source>toy plane</source>
        <translation>Spielzeugflugzeug</translation>
    </message>
    <message>
        <source>left runway</source>
        <translation>linke Landebahn</translation>
    </message>
    <message>
        <source>middle runway</source>
        <translation>mittlere Landebahn</translation>
    </message>
    <message>
        <source>right runway</source>
        <translation>rechte Landebahn</translation>
    </message>
    <message>
        <source>You Landed The Plane</source>
        <translation>Du hast das Flugzeug gelandet</translation>
    </message>
    <message>
        <source>The Plane Couldnt Land</source>
        <translation>Das Flugzeug konnte nicht landen</translation>
    </message>
</context>
<context>
    <name>ResetWindow</name>
    <message>
        <source>Are You Sure?</source>
        <extracomment>Title of the small window that asks before the pet is reset.</extracomment>
        <translation>Bist du sicher?</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>What a screen reader says for the warning sign picture.</extracomment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>             Warning!               This will reset your Pet!</source>
        <extracomment>The runs of spaces break the label into its two lines in the narrow window.</extracomment>
        <translation>             Achtung!               Du verlierst dein Haustier!</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button that resets the pet; little room.</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button that keeps the pet and closes the window; little room.</extracomment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>You will need to restart the program after OK</source>
        <extracomment>Told once the player has chosen to reset the pet; OK names this message&apos;s own button.</extracomment>
        <translation>Nach „OK“ musst du das Programm neu starten</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Moxikin 2, Version %1.%2.%3</source>
        <extracomment>What a screen reader says for the title picture, which shows the program&apos;s name and version; %1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>Moxikin 2, Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Instructions</source>
        <extracomment>Menu bar item of a game window that opens the game&apos;s instructions.</extracomment>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>Button that starts a game&apos;s turn; little room.</extracomment>
        <translation>START</translation>
    </message>
    <message>
        <source>DONE</source>
        <extracomment>Button that ends a game and goes back to the pet; little room.</extracomment>
        <translation>FERTIG</translation>
    </message>
</context>
<context>
    <name>HelpSections</name>
    <message>
        <source>General Information</source>
        <translation>Allgemeines</translation>
    </message>
    <message>
        <source>You pet will get older as days go bye and he will get bigger the more you feed him. On average he will need to be feed about 5 times in 8 hour day. The reset button under the file menu should only be used as a last ditch thing. If you use the reset you will start again with your pet.</source>
        <translation>Dein Haustier wird mit jedem Tag älter und umso größer, je mehr du es fütterst. Im Schnitt will es an einem 8-Stunden-Tag etwa 5-mal gefüttert werden. „Haustier zurücksetzen“ im Menü „Datei“ ist nur für den äußersten Notfall gedacht: Damit fängst du mit deinem Haustier ganz von vorn an.</translation>
    </message>
    <message>
        <source>Feeding Your Pet</source>
        <translation>Dein Haustier füttern</translation>
    </message>
    <message>
        <source>Your pet like all things needs to eat, when he asks for food simpley press the food button and away you go. Each time you feed your pet he will grow a little bit and soon will be a little fatty.</source>
        <translation>Wie alle Lebewesen muss auch dein Haustier fressen. Wenn es nach Futter verlangt, drück einfach auf „Haustier füttern“, den Knopf mit der Erdbeere, und los geht’s. Mit jeder Mahlzeit wächst dein Haustier ein bisschen und ist bald ein kleines Pummelchen.</translation>
    </message>
    <message>
        <source>Playing With Your Pet</source>
        <translation>Mit deinem Haustier spielen</translation>
    </message>
    <message>
        <source>Your Pet will become bored and lonely from time to time. When this happens you need to play with him. The game you play will be dependant on the choice you have made during the first time the program was run. Instructions for the games are accessable when you play it.</source>
        <translation>Ab und zu wird sich dein Haustier langweilen und einsam fühlen. Dann musst du mit ihm spielen. Welches Spiel ihr spielt, hängt davon ab, was du beim ersten Start des Programms ausgesucht hast. Die Anleitung zum Spiel findest du beim Spielen.</translation>
    </message>
    <message>
        <source>When You Need To Clean Your Pet</source>
        <translation>Wenn du saubermachen musst</translation>
    </message>
    <message>
        <source>Your pet can be a dirty little boy or girl when it wants to be, and when this happens you must clean its pen. If you dont the pet will become sick, if he becomes sick too often then he will die and you will have to start again.</source>
        <translation>Dein Haustier kann ein richtiger kleiner Schmutzfink sein, wenn es will, und dann musst du seinen Laufstall saubermachen. Tust du das nicht, wird es krank. Wird es zu oft krank, stirbt es, und du musst von vorn anfangen.</translation>
    </message>
    <message>
        <source>What If Your Pet Is Sick</source>
        <translation>Wenn dein Haustier krank ist</translation>
    </message>
    <message>
        <source>When your pet is sick he will let you know. If he is sick you must give him the medicine. This will fix him up and he will be happy again.</source>
        <translation>Wenn dein Haustier krank ist, sagt es dir Bescheid. Dann musst du ihm Medizin geben. Davon wird es wieder gesund und fröhlich.</translation>
    </message>
</context>
<context>
    <name>NeedTexts</name>
    <message>
        <source>I&apos;m very hungry!!!</source>
        <translation>Ich hab Riesenhunger!!!</translation>
    </message>
    <message>
        <source>My play pen has become dirty!!!</source>
        <translation>Mein Laufstall ist schmutzig!!!</translation>
    </message>
    <message>
        <source>Please play with me!</source>
        <translation>Bitte spiel mit mir!</translation>
    </message>
    <message>
        <source>I&apos;m unwell, please care for me!</source>
        <translation>Ich bin krank, pfleg mich bitte!</translation>
    </message>
</context>
<context>
    <name>Pet</name>
    <message>
        <source>Your pet has died, you have neglected it to much. You must now start again!</source>
        <translation>Dein Haustier ist gestorben, weil du es zu sehr vernachlässigt hast. Du musst jetzt von vorn anfangen!</translation>
    </message>
</context>
<context>
    <name>PetInPanel</name>
    <message>
        <source>Exit</source>
        <extracomment>Item of the menu of the pet in the desktop&apos;s panel (system tray); ends the game.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Bring The Pet Forward</source>
        <extracomment>Item of the panel item&apos;s menu, for a pet without a name; shows the pet window.</extracomment>
        <translation>Haustier nach vorn holen</translation>
    </message>
    <message>
        <source>Bring %1 Forward</source>
        <extracomment>Item of the panel item&apos;s menu; shows the pet window. %1 is the pet&apos;s name.</extracomment>
        <translation>%1 nach vorn holen</translation>
    </message>
    <message>
        <source>No request</source>
        <extracomment>Line of the panel item&apos;s tooltip while the pet asks for nothing.</extracomment>
        <translation>Kein Wunsch</translation>
    </message>
    <message>
        <source>Asleep while you are away</source>
        <extracomment>Line of the panel item&apos;s tooltip while the pet sleeps.</extracomment>
        <translation>Schläft, während du weg bist</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>Title of the panel item past the danger mark while a request stands: %1 the pet window&apos;s caption, %2 the request, %3 the warning.</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Title of the panel item while a request stands, or past the danger mark: %1 the pet window&apos;s caption, %2 the request or the warning.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PetOptions</name>
    <message>
        <source>Sea Life egg</source>
        <translation>Ei der Meerestiere</translation>
    </message>
    <message>
        <source>Cats And Dogs egg</source>
        <translation>Ei der Katzen und Hunde</translation>
    </message>
    <message>
        <source>Moxikin 1 egg</source>
        <translation>Ei der Moxikin-1-Tiere</translation>
    </message>
    <message>
        <source>Reptiles egg</source>
        <translation>Ei der Reptilien</translation>
    </message>
    <message>
        <source>Insects egg</source>
        <translation>Ei der Insekten</translation>
    </message>
    <message>
        <source>Misc. egg</source>
        <translation>Ei der sonstigen Tiere</translation>
    </message>
</context>
<context>
    <name>PetRecord</name>
    <message>
        <source>%1 could not be read (%2), so it is left as it is.</source>
        <extracomment>%1 is the pet&apos;s file, %2 the reason.</extracomment>
        <translation>%1 konnte nicht gelesen werden (%2) und bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it is left as it is.</source>
        <extracomment>%1 is the pet&apos;s file.</extracomment>
        <translation>%1 ist keine reguläre Datei und bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <extracomment>%1 is the pet&apos;s file, %2 the reason.</extracomment>
        <translation>%1 konnte nicht geschrieben werden (%2).</translation>
    </message>
</context>
<context>
    <name>PetStatistics</name>
    <message>
        <source>Your Pet is %1 day old</source>
        <extracomment>The pet&apos;s age on its first day; %1 is 1.</extracomment>
        <translation>Dein Haustier ist %1 Tag alt</translation>
    </message>
    <message numerus="yes">
        <source>Your Pet is %n days old</source>
        <extracomment>%n is the pet&apos;s age in days; never 1, which has a sentence of its own.</extracomment>
        <translation>
            <numerusform>Dein Haustier ist %n Tag alt</numerusform>
            <numerusform>Dein Haustier ist %n Tage alt</numerusform>
        </translation>
    </message>
    <message>
        <source>Your Pet Weighs %1 Grams</source>
        <extracomment>%1 is the pet&apos;s weight in grams, a number such as 0.2 written for the player&apos;s locale.</extracomment>
        <translation>Dein Haustier wiegt %1 Gramm</translation>
    </message>
</context>
<context>
    <name>PlayerChoices</name>
    <message>
        <source>it is larger than a choices file can be</source>
        <extracomment>Why the player&apos;s choices file could not be read; follows its path in a sentence.</extracomment>
        <translation>zu groß für eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>%1 is not a regular file; Moxikin 2 leaves it as it is.</source>
        <extracomment>%1 is the path of the player&apos;s choices file.</extracomment>
        <translation>%1 ist keine reguläre Datei; Moxikin 2 lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); Moxikin 2 leaves it as it is.</source>
        <extracomment>%1 is the path of the player&apos;s choices file, %2 the reason.</extracomment>
        <translation>%1 konnte nicht gelesen werden (%2); Moxikin 2 lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <extracomment>%1 is the path of the player&apos;s choices file, %2 the reason.</extracomment>
        <translation>%1 konnte nicht geschrieben werden (%2).</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Your pet could not be saved: %1
Moxikin 2 carries on, but changes may be lost when it ends.</source>
        <extracomment>%1 says why the pet&apos;s file could not be written.</extracomment>
        <translation>Dein Haustier konnte nicht gespeichert werden: %1
Moxikin 2 läuft weiter, aber Änderungen können beim Beenden verloren gehen.</translation>
    </message>
    <message>
        <source>%1 held %2 MB, far more than a pet&apos;s record, and made every save slow.
Your pet is kept as it was; the whole file is kept as %3.</source>
        <extracomment>%1 is the pet&apos;s file, %2 its size in megabytes, %3 the copy the whole file was moved to.</extracomment>
        <translation>%1 war %2 MB groß, weit mehr als die Daten eines Haustiers, und machte jedes Speichern langsam.
Dein Haustier bleibt, wie es war; die ganze Datei wird als %3 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>SingleProgram</name>
    <message>
        <source>Another program (process %1) holds %2, so Moxikin 2 cannot tell whether it already runs for %3. That program was left alone; start Moxikin 2 again once it has ended.</source>
        <extracomment>Why the game does not start; %1 is a process number, %2 the lock file&apos;s path, %3 the settings file&apos;s path.</extracomment>
        <translation>Ein anderes Programm (Prozess %1) hält %2 belegt, daher kann Moxikin 2 nicht erkennen, ob es für %3 schon läuft. Das andere Programm bleibt unangetastet; starte Moxikin 2 erneut, sobald es beendet ist.</translation>
    </message>
    <message>
        <source>Moxikin 2 already runs for %1 (process %2) but could not be asked to come forward.</source>
        <extracomment>Why the game does not start; %1 is the settings file&apos;s path, %2 a process number.</extracomment>
        <translation>Moxikin 2 läuft bereits für %1 (Prozess %2), konnte aber nicht in den Vordergrund geholt werden.</translation>
    </message>
    <message>
        <source>Moxikin 2 already runs for %1 in another session.</source>
        <extracomment>Why the game does not start; %1 is the settings file&apos;s path.</extracomment>
        <translation>Moxikin 2 läuft bereits für %1 in einer anderen Sitzung.</translation>
    </message>
</context>
<context>
    <name>StartProgram</name>
    <message>
        <source>Your pet could not be read: %1
Moxikin 2 ends, so that no new pet is adopted over it. Start it again once the file can be read.</source>
        <extracomment>Message before the program ends; %1 is the reason the system gave, with the file&apos;s path.</extracomment>
        <translation>Dein Haustier konnte nicht gelesen werden: %1
Moxikin 2 wird beendet, damit kein neues Haustier an seiner Stelle adoptiert wird. Starte das Spiel erneut, sobald die Datei lesbar ist.</translation>
    </message>
</context>
<context>
    <name>ToyOptions</name>
    <message>
        <source>Black ball for those pool players.</source>
        <translation>Die schwarze Acht für Billardfans.</translation>
    </message>
    <message>
        <source>Toy plane for the budding pilots</source>
        <translation>Ein Flieger für angehende Piloten</translation>
    </message>
    <message>
        <source>Blocks for the younger pets.</source>
        <translation>Klötzchen für die jüngeren Tiere.</translation>
    </message>
    <message>
        <source>Dice for the pets that like a game.</source>
        <translation>Würfel für Tiere, die gern spielen.</translation>
    </message>
    <message>
        <source>Marbels for those in it for fun.</source>
        <translation>Murmeln für alle, die Spaß wollen.</translation>
    </message>
    <message>
        <source>This is for the naughty pet in all of us.</source>
        <translation>Für den Frechdachs in uns allen.</translation>
    </message>
</context>
<context>
    <name>Toys</name>
    <message>
        <source>dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>The Die Game</source>
        <translation>Das Würfelspiel</translation>
    </message>
    <message>
        <source>The aim of this game is to guess what the number the die is going to roll. You have 2 choices to make it fair and if you get it right your pet is happy, if not he is sad.</source>
        <translation>Bei diesem Spiel rätst du, welche Zahl der Würfel gleich zeigt. Damit es fair ist, hast du 2 Chancen. Liegst du richtig, freut sich dein Haustier, sonst ist es traurig.</translation>
    </message>
    <message>
        <source>black eight ball</source>
        <translation>schwarze Acht</translation>
    </message>
    <message>
        <source>The Eightball Game</source>
        <translation>Das 8-Ball-Spiel</translation>
    </message>
    <message>
        <source>The aim of this game is to select which hole the ball is going to go into. You have 2 choices to make it fair and if you win your pet is happy, if not he is sad.</source>
        <translation>Bei diesem Spiel wählst du das Loch, in das die Kugel gleich rollt. Damit es fair ist, hast du 2 Chancen. Gewinnst du, freut sich dein Haustier, sonst ist es traurig.</translation>
    </message>
    <message>
        <source>toy plane</source>
        <translation>Spielzeugflugzeug</translation>
    </message>
    <message>
        <source>The Plane Game</source>
        <translation>Das Flugzeugspiel</translation>
    </message>
    <message>
        <source>The aim of this game is to guess which runway is safe for the plane to land on. Choose the first, second or the third and if you are right your pet is happy, if not he is sad.</source>
        <translation>Bei diesem Spiel rätst du, auf welcher Landebahn das Flugzeug sicher landen kann. Wähle die erste, zweite oder dritte. Liegst du richtig, freut sich dein Haustier, sonst ist es traurig.</translation>
    </message>
    <message>
        <source>alphabet blocks</source>
        <translation>Buchstabenklötzchen</translation>
    </message>
    <message>
        <source>The Blocks Game</source>
        <translation>Das Klötzchenspiel</translation>
    </message>
    <message>
        <source>The aim of this game is remeber which blocks appeared and in what order. You then type the order into the box and pressed finish. If you have won then your pet is happy, if not he is sad.</source>
        <translation>Bei diesem Spiel merkst du dir, welche Klötzchen erscheinen und in welcher Reihenfolge. Dann tippst du die Reihenfolge ins Feld und drückst auf PRÜFEN. Hast du gewonnen, freut sich dein Haustier, sonst ist es traurig.</translation>
    </message>
    <message>
        <source>bag of marbles</source>
        <translation>Beutel mit Murmeln</translation>
    </message>
    <message>
        <source>The Marbels Game</source>
        <translation>Das Murmelspiel</translation>
    </message>
    <message>
        <source>The aim of this game is to guess which colour marbel is going to be roled next. You have 2 choices to make it fair and if you win your pet is happy, if not he is sad.</source>
        <translation>Bei diesem Spiel rätst du, welche Murmelfarbe als Nächstes rollt. Damit es fair ist, hast du 2 Chancen. Gewinnst du, freut sich dein Haustier, sonst ist es traurig.</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>Bombe</translation>
    </message>
    <message>
        <source>The Bomb Game</source>
        <translation>Das Bombenspiel</translation>
    </message>
    <message>
        <source>The aim of this game is to stop the bomb&apos;s from going off. In order to do this you must click one of the coloured wires. If you click the right one you have won, if you cliock the wrong one?.................</source>
        <translation>Bei diesem Spiel musst du verhindern, dass die Bomben hochgehen. Dazu klickst du eins der bunten Kabel an. Erwischst du das richtige, hast du gewonnen. Und wenn du das falsche erwischst?.................</translation>
    </message>
</context>
</TS>
