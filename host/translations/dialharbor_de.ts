<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddrBookUIPlugin</name>
    <message>
        <source>IDS_PLUGIN_NAME</source>
        <extracomment>Name of the address book module</extracomment>
        <translation>Telefonbuch</translation>
    </message>
</context>
<context>
    <name>ConnectionStatusLabel</name>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird aufgebaut…</translation>
    </message>
    <message>
        <source>Connected for %1, %2 received, %3 sent</source>
        <translation>Verbunden seit %1, %2 empfangen, %3 gesendet</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Verbindung wird getrennt…</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>&lt;p&gt;Press %1 on the main panel to dial up through the modem. While the connection is set up the status bar reads &lt;i&gt;Connecting&lt;/i&gt;; once it is up, the button reads %2 and the status bar shows how long you have been online and how much data was received and sent.&lt;/p&gt;&lt;p&gt;Press %2 to end the connection.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Drücken Sie %1 im Hauptfenster, um sich über das Modem einzuwählen. Während die Verbindung aufgebaut wird, steht in der Statusleiste &lt;i&gt;Verbindung wird aufgebaut&lt;/i&gt;; sobald sie steht, heißt die Schaltfläche %2, und die Statusleiste zeigt, wie lange Sie schon online sind und wie viele Daten empfangen und gesendet wurden.&lt;/p&gt;&lt;p&gt;Drücken Sie %2, um die Verbindung zu beenden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens the text messages: read the messages that the modem received, write new ones and send them.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 öffnet die Kurznachrichten: Lesen Sie die Nachrichten, die das Modem empfangen hat, schreiben Sie neue und versenden Sie sie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens the contacts on the SIM card and on this computer. The main panel makes room for it; choose &lt;i&gt;Home&lt;/i&gt; in the toolbar to come back to the panel.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 öffnet die Kontakte auf der SIM-Karte und auf diesem Computer. Das Hauptfenster macht dafür Platz; wählen Sie &lt;i&gt;Start&lt;/i&gt; in der Werkzeugleiste, um zum Hauptfenster zurückzukehren.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens the operator&apos;s pages for topping up the prepaid credit and checking the balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 öffnet die Seiten des Netzbetreibers, auf denen Sie Ihr Prepaid-Guthaben aufladen und den Kontostand abfragen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens the connection settings: the access point, user name and password, the network and the PIN of the SIM card.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 öffnet die Verbindungseinstellungen: Zugangspunkt, Benutzername und Passwort, das Netz und die PIN der SIM-Karte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens a menu beside the button:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;%2 opens this window.&lt;/li&gt;&lt;li&gt;%3 and %4 open the operator&apos;s web pages in your browser.&lt;/li&gt;&lt;li&gt;%5 asks whether a newer version of the program is available.&lt;/li&gt;&lt;li&gt;%6 sets whether and how often that is checked on its own.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;%1 öffnet ein Menü neben der Schaltfläche:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;%2 öffnet dieses Fenster.&lt;/li&gt;&lt;li&gt;%3 und %4 öffnen die Webseiten des Netzbetreibers in Ihrem Browser.&lt;/li&gt;&lt;li&gt;%5 fragt nach, ob eine neuere Version des Programms verfügbar ist.&lt;/li&gt;&lt;li&gt;%6 legt fest, ob und wie oft das von selbst geprüft wird.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>DialHarbor</source>
        <translation>DialHarbor</translation>
    </message>
    <message>
        <source>The screenshot %1 could not be written.</source>
        <translation>Das Bildschirmfoto %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>There is no module named “%1”.</source>
        <translation>Es gibt kein Modul namens „%1“.</translation>
    </message>
    <message>
        <source>The main panel %1 could not set itself up.</source>
        <translation>Das Hauptfenster %1 konnte sich nicht einrichten.</translation>
    </message>
    <message>
        <source>The main panel %1 has no window to show.</source>
        <translation>Das Hauptfenster %1 hat kein Fenster zum Anzeigen.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved in %1.</source>
        <translation>Ihre Einstellungen können nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>HostOptions</name>
    <message>
        <source>A connection manager for 3G modems.</source>
        <translation>Ein Verbindungsmanager für 3G-Modems.</translation>
    </message>
    <message>
        <source>Load the plugins from &lt;dir&gt;/plugins instead of the installed ones.</source>
        <translation>Die Plugins aus &lt;dir&gt;/plugins statt der installierten laden.</translation>
    </message>
    <message>
        <source>Start in &lt;language&gt;: %1.</source>
        <translation>In &lt;language&gt; starten: %1.</translation>
    </message>
    <message>
        <source>Render the window into the PNG &lt;file&gt; and exit, without a display.</source>
        <translation>Das Fenster ohne Bildschirm in die PNG-Datei &lt;file&gt; zeichnen und beenden.</translation>
    </message>
    <message>
        <source>Start with the connection up.</source>
        <translation>Mit bestehender Verbindung starten.</translation>
    </message>
    <message>
        <source>Let the simulated modem take &lt;ms&gt; milliseconds per connection step.</source>
        <translation>Das simulierte Modem &lt;ms&gt; Millisekunden pro Verbindungsschritt brauchen lassen.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>Unknown language “%1”; choose one of en, de, fr.</source>
        <translation>Unbekannte Sprache „%1“; wählen Sie en, de oder fr.</translation>
    </message>
    <message>
        <source>The size must look like 800x600, not “%1”.</source>
        <translation>Die Größe muss wie 800x600 aussehen, nicht „%1“.</translation>
    </message>
    <message>
        <source>The step interval must be a number of milliseconds, not “%1”.</source>
        <translation>Der Schrittabstand muss eine Zahl von Millisekunden sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>Open the window at &lt;size&gt; pixels, written as 800x600.</source>
        <translation>Das Fenster mit &lt;size&gt; Pixeln öffnen, geschrieben als 800x600.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show this help with the options of Qt that the host accepts, and exit.</source>
        <translation>Diese Hilfe mit den Qt-Optionen zeigen, die das Programm annimmt, und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>The screenshot needs the name of a file to write.</source>
        <translation>Für das Bildschirmfoto fehlt der Name der Datei, in die es geschrieben wird.</translation>
    </message>
    <message>
        <source>Qt&apos;s own option, see the Qt documentation.</source>
        <translation>Option von Qt selbst, siehe die Qt-Dokumentation.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>There is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); --screenshot &lt;file&gt; renders the window without one.</source>
        <translation>Es gibt keine Anzeige, auf der sich das Fenster öffnen ließe (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); --screenshot &lt;Datei&gt; zeichnet das Fenster ohne Anzeige.</translation>
    </message>
</context>
<context>
    <name>LanguageChangePlugin</name>
    <message>
        <source>IDS_MENU_HELPTOPICS</source>
        <extracomment>Help menu entry that opens the help window</extracomment>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>IDS_MENU_3GHOMESITE</source>
        <extracomment>Help menu entry that opens the operator&apos;s 3G home page</extracomment>
        <translation>3G-Startseite</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINESALESOFFICE</source>
        <extracomment>Help menu entry that opens the operator&apos;s online shop</extracomment>
        <translation>Online-Shop</translation>
    </message>
    <message>
        <source>IDS_TREE_CHECKNOW</source>
        <extracomment>Help menu entry that looks for a newer version now</extracomment>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINEUPDATE</source>
        <extracomment>Help menu entry that looks for a newer version (older menus)</extracomment>
        <translation>Online-Aktualisierung</translation>
    </message>
    <message>
        <source>IDS_TREE_SETTINGS</source>
        <extracomment>Help menu entry that opens the settings of the update check</extracomment>
        <translation>Update-Einstellungen</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Unknown language “%1”.</source>
        <translation>Unbekannte Sprache „%1“.</translation>
    </message>
    <message>
        <source>The translation %1 cannot be read.</source>
        <translation>Die Übersetzung %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The translation %1 is missing.</source>
        <translation>Die Übersetzung %1 fehlt.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>DialHarbor</source>
        <translation>DialHarbor</translation>
    </message>
    <message>
        <source>Main toolbar</source>
        <translation>Hauptwerkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Back to the main panel</source>
        <translation>Zurück zum Hauptfenster</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;About DialHarbor</source>
        <translation>Ü&amp;ber DialHarbor</translation>
    </message>
    <message>
        <source>About DialHarbor</source>
        <translation>Über DialHarbor</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;DialHarbor&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;A connection manager for 3G modems, built around its main panel plugin.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;DialHarbor&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Ein Verbindungsmanager für 3G-Modems, gebaut um sein Hauptfenster-Plugin.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ModuleCatalog</name>
    <message>
        <source>Text messages sent and received through the modem: the inbox, the sent messages and the drafts, and a form to write a new message.</source>
        <translation>Über das Modem gesendete und empfangene Kurznachrichten: Posteingang, gesendete Nachrichten und Entwürfe sowie ein Formular für eine neue Nachricht.</translation>
    </message>
    <message>
        <source>The contacts stored on the SIM card and on this computer, to pick a recipient for a message or to copy contacts between the two.</source>
        <translation>Die Kontakte auf der SIM-Karte und auf diesem Computer, um einen Empfänger für eine Nachricht auszuwählen oder Kontakte zwischen beiden zu kopieren.</translation>
    </message>
    <message>
        <source>The operator&apos;s pages for topping up the prepaid credit and for checking the balance and the tariff.</source>
        <translation>Die Seiten des Netzbetreibers zum Aufladen des Prepaid-Guthabens und zum Abfragen von Kontostand und Tarif.</translation>
    </message>
    <message>
        <source>The connection profiles with access point, user name and password, the choice of network and the PIN of the SIM card.</source>
        <translation>Die Verbindungsprofile mit Zugangspunkt, Benutzername und Passwort, die Wahl des Netzes und die PIN der SIM-Karte.</translation>
    </message>
</context>
<context>
    <name>PanelPlugin</name>
    <message>
        <source>The main panel %1 could not be loaded: %2</source>
        <translation>Das Hauptfenster %1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not the main panel: it lacks the interface %2.</source>
        <translation>%1 ist nicht das Hauptfenster: Ihm fehlt die Schnittstelle %2.</translation>
    </message>
</context>
<context>
    <name>SMSUIPlugin</name>
    <message>
        <source>IDS_PLUGIN_NAME</source>
        <extracomment>Name of the text message module</extracomment>
        <translation>SMS</translation>
    </message>
</context>
<context>
    <name>SettingUIPlugin</name>
    <message>
        <source>IDS_PLUGIN_NAME</source>
        <extracomment>Name of the settings module</extracomment>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Could not check for a newer version.</source>
        <translation>Die Suche nach einer neueren Version ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The running version &quot;%1&quot; is not a version number.</source>
        <translation>Die laufende Version „%1“ ist keine Versionsnummer.</translation>
    </message>
    <message>
        <source>A newer version is available: %1.</source>
        <translation>Eine neuere Version ist verfügbar: %1.</translation>
    </message>
    <message>
        <source>You are running version %1.</source>
        <translation>Sie verwenden Version %1.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Ihre Version ist aktuell.</translation>
    </message>
    <message>
        <source>You are running version %1; the latest release is %2.</source>
        <translation>Sie verwenden Version %1; die neueste Ausgabe ist %2.</translation>
    </message>
</context>
<context>
    <name>UpdateSettingsDialog</name>
    <message>
        <source>Check for a new version automatically</source>
        <translation>Automatisch nach einer neuen Version suchen</translation>
    </message>
    <message>
        <source>Update Settings</source>
        <translation>Update-Einstellungen</translation>
    </message>
    <message>
        <source>Interval in days:</source>
        <translation>Abstand in Tagen:</translation>
    </message>
    <message>
        <source>The update settings cannot be saved in %1.</source>
        <translation>Die Update-Einstellungen können nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>VersionFile</name>
    <message>
        <source>The version file %1 does not exist.</source>
        <translation>Die Versionsdatei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The version file %1 cannot be read: %2</source>
        <translation>Die Versionsdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The version file %1 is too large.</source>
        <translation>Die Versionsdatei %1 ist zu groß.</translation>
    </message>
    <message>
        <source>The version file %1 is garbled at line %2.</source>
        <translation>Die Versionsdatei %1 ist in Zeile %2 beschädigt.</translation>
    </message>
    <message>
        <source>The version file %1 names no version.</source>
        <translation>Die Versionsdatei %1 nennt keine Version.</translation>
    </message>
</context>
<context>
    <name>WebKitPlugin</name>
    <message>
        <source>IDS_PLUGIN_NAME</source>
        <extracomment>Name of the module with the operator&apos;s top-up and tariff pages</extracomment>
        <translation>Aufladen</translation>
    </message>
</context>
<context>
    <name>ZelnorMainPanelPlugin</name>
    <message>
        <source>IDS_MODULE_NAME_CONNECT</source>
        <extracomment>Caption of the panel&apos;s connect button while there is no connection</extracomment>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>IDS_MODULE_NAME_DISCONNECT</source>
        <extracomment>Caption of the panel&apos;s connect button while connected</extracomment>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>IDS_MODULE_NAME_HELP</source>
        <extracomment>Caption of the panel&apos;s help button</extracomment>
        <translation>Hilfe</translation>
    </message>
</context>
</TS>
