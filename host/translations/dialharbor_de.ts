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
    <name>ApnDialog</name>
    <message>
        <source>Access point name</source>
        <translation>Zugangspunkt (APN)</translation>
    </message>
    <message>
        <source>The access point name (APN) of your operator, for example “internet”. It is in the operator&apos;s documents or on its web site.</source>
        <translation>Der Zugangspunkt (APN) Ihres Netzbetreibers, zum Beispiel „internet“. Er steht in den Unterlagen oder auf der Website des Betreibers.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>The autostart entry %1 could not be removed.</source>
        <translation>Der Autostart-Eintrag %1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The autostart entry %1 could not be written.</source>
        <translation>Der Autostart-Eintrag %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ChargeCustomization</name>
    <message>
        <source>The operator&apos;s customization file gives no balance code (%1).</source>
        <translation>Die Anpassungsdatei des Betreibers nennt keinen Code für das Guthaben (%1).</translation>
    </message>
    <message>
        <source>The balance code “%1” in the customization file is not a USSD code.</source>
        <translation>Der Guthaben-Code „%1“ in der Anpassungsdatei ist kein USSD-Code.</translation>
    </message>
    <message>
        <source>The operator&apos;s customization file gives no top-up code (%1).</source>
        <translation>Die Anpassungsdatei des Betreibers nennt keinen Code zum Aufladen (%1).</translation>
    </message>
    <message>
        <source>The top-up code “%1” in the customization file is not a USSD code with one %2 in it.</source>
        <translation>Der Auflade-Code „%1“ in der Anpassungsdatei ist kein USSD-Code mit genau einem %2.</translation>
    </message>
    <message>
        <source>The operator&apos;s customization file gives no address for this page (%1).</source>
        <translation>Die Anpassungsdatei des Betreibers nennt keine Adresse für diese Seite (%1).</translation>
    </message>
    <message>
        <source>The address “%1” in the customization file is not a web address.</source>
        <translation>Die Adresse „%1“ in der Anpassungsdatei ist keine Webadresse.</translation>
    </message>
</context>
<context>
    <name>ChargePage</name>
    <message>
        <source>The operator&apos;s pages</source>
        <translation>Seiten des Betreibers</translation>
    </message>
    <message>
        <source>Top-up page</source>
        <translation>Seite zum Aufladen</translation>
    </message>
    <message>
        <source>Tariffs</source>
        <translation>Tarife</translation>
    </message>
</context>
<context>
    <name>ConnectionChecks</name>
    <message>
        <source>No modem found</source>
        <translation>Kein Modem gefunden</translation>
    </message>
    <message>
        <source>No modem was found. Plug in the modem and wait until the system has set it up, or try the demo modem: it only pretends to connect, and no data goes through it.</source>
        <translation>Es wurde kein Modem gefunden. Schließen Sie das Modem an und warten Sie, bis das System es eingerichtet hat, oder probieren Sie das Demo-Modem aus: Es tut nur so, als ob es sich verbindet, und überträgt keine Daten.</translation>
    </message>
    <message>
        <source>Use the &amp;demo modem</source>
        <translation>&amp;Demo-Modem verwenden</translation>
    </message>
    <message>
        <source>Data allowance used up</source>
        <translation>Datenvolumen aufgebraucht</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Roaming</translation>
    </message>
    <message>
        <source>The modem is on another operator&apos;s network than your SIM card&apos;s own. Data may cost much more there; your operator&apos;s tariff says how much.</source>
        <translation>Das Modem ist in einem anderen Netz als dem Ihrer SIM-Karte eingebucht. Daten können dort viel mehr kosten; der Tarif Ihres Anbieters nennt die Preise.</translation>
    </message>
    <message>
        <source>Connect &amp;anyway</source>
        <translation>&amp;Trotzdem verbinden</translation>
    </message>
</context>
<context>
    <name>ConnectionIndicator</name>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinde…</translation>
    </message>
    <message>
        <source>Connected, %1</source>
        <translation>Verbunden, %1</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Verbindung wird getrennt…</translation>
    </message>
    <message>
        <source>Demo: %1</source>
        <translation>Demo: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConnectionProfile</name>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>Geben Sie einen Namen für das Profil ein.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>Der Name ist zu lang: höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>The name contains a control character.</source>
        <translation>Der Name enthält ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>Enter the access point name (APN) that your operator gives.</source>
        <translation>Geben Sie den Zugangspunkt (APN) ein, den Ihr Anbieter nennt.</translation>
    </message>
    <message>
        <source>The access point name is too long: at most %1 characters.</source>
        <translation>Der Zugangspunkt ist zu lang: höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>The access point name must not contain spaces.</source>
        <translation>Der Zugangspunkt darf keine Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The parts of the access point name between the dots must not be empty.</source>
        <translation>Die Teile des Zugangspunkts zwischen den Punkten dürfen nicht leer sein.</translation>
    </message>
    <message>
        <source>The user name is too long: at most %1 characters.</source>
        <translation>Der Benutzername ist zu lang: höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>The user name contains a control character.</source>
        <translation>Der Benutzername enthält ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>The password is too long: at most %1 characters.</source>
        <translation>Das Passwort ist zu lang: höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>The password contains a control character.</source>
        <translation>Das Passwort enthält ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>The access point name may contain only letters A to Z, digits and the characters . - _, not “%1”.</source>
        <translation>Der Zugangspunkt darf nur die Buchstaben A bis Z, Ziffern und die Zeichen . - _ enthalten, nicht „%1“.</translation>
    </message>
    <message>
        <source>&amp;Let the network choose</source>
        <translation>Das Netz &amp;wählen lassen</translation>
    </message>
    <message>
        <source>The modem takes the access point that the network offers. Not every network and modem can do this.</source>
        <translation>Das Modem nimmt den Zugangspunkt, den das Netz anbietet. Nicht jedes Netz und jedes Modem kann das.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatusLabel</name>
    <message>
        <source>Connected for %1, %2 received, %3 sent</source>
        <translation>Verbunden seit %1, %2 empfangen, %3 gesendet</translation>
    </message>
    <message>
        <source>%1, signal %2</source>
        <translation>%1, Signal %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 (roaming)</source>
        <translation>%1 (Roaming)</translation>
    </message>
</context>
<context>
    <name>ContactStore</name>
    <message>
        <source>The contact is no longer in the phonebook.</source>
        <translation>Der Kontakt ist nicht mehr im Telefonbuch.</translation>
    </message>
    <message>
        <source>Enter a name for the contact.</source>
        <translation>Geben Sie einen Namen für den Kontakt ein.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>its folder cannot be created</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>sie ist nicht geöffnet</translation>
    </message>
    <message>
        <source>it cannot be renamed to %1</source>
        <translation>sie kann nicht in %1 umbenannt werden</translation>
    </message>
    <message>
        <source>its schema version cannot be read</source>
        <translation>die Version ihres Schemas lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>it was changed by a newer version of this program (schema %1, this one knows %2)</source>
        <translation>eine neuere Version dieses Programms hat sie geändert (Schema %1, diese kennt %2)</translation>
    </message>
    <message>
        <source>The database %1 is in use by another program. Close that program or wait a moment, then try again.</source>
        <translation>Die Datenbank %1 wird von einem anderen Programm benutzt. Schließen Sie dieses Programm oder warten Sie einen Moment, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The database %1 cannot be written (%2). Check the permissions of the file and its folder, or keep it aside and start a new one.</source>
        <translation>In die Datenbank %1 kann nicht geschrieben werden (%2). Prüfen Sie die Rechte der Datei und ihres Ordners, oder legen Sie sie beiseite und beginnen Sie eine neue.</translation>
    </message>
    <message>
        <source>The database %1 is damaged or is not a database (%2). You can keep it aside and start a new, empty one.</source>
        <translation>Die Datenbank %1 ist beschädigt oder keine Datenbank (%2). Sie können sie beiseitelegen und eine neue, leere beginnen.</translation>
    </message>
    <message>
        <source>The database %1 cannot be used: %2. Use the newer version, or keep the file aside and start a new one.</source>
        <translation>Die Datenbank %1 kann nicht benutzt werden: %2. Verwenden Sie die neuere Version, oder legen Sie die Datei beiseite und beginnen Sie eine neue.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2.</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The database %1 reported an error: %2.</source>
        <translation>Die Datenbank %1 meldet einen Fehler: %2.</translation>
    </message>
    <message>
        <source>missing: %1</source>
        <translation>es fehlt: %1</translation>
    </message>
    <message>
        <source>changed: %1</source>
        <translation>geändert: %1</translation>
    </message>
    <message>
        <source>not ours: %1</source>
        <translation>nicht von uns: %1</translation>
    </message>
    <message>
        <source>The database %1 was not made by this program, or another program changed it (%2). You can keep it aside and start a new, empty one.</source>
        <translation>Die Datenbank %1 stammt nicht von diesem Programm, oder ein anderes Programm hat sie geändert (%2). Sie können sie beiseitelegen und eine neue, leere beginnen.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>the data allowance for this period is used up.</source>
        <translation>Das Datenvolumen dieses Zeitraums ist aufgebraucht.</translation>
    </message>
    <message>
        <source>The connection was lost.</source>
        <translation>Die Verbindung wurde unterbrochen.</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>New message from %1</source>
        <translation>Neue Nachricht von %1</translation>
    </message>
    <message>
        <source>Data allowance</source>
        <translation>Datenvolumen</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>The mobile broadband connection ended unexpectedly.</source>
        <translation>Die mobile Breitbandverbindung wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>The SIM card is blocked</source>
        <translation>Die SIM-Karte ist gesperrt</translation>
    </message>
    <message>
        <source>The SIM card needs its PIN</source>
        <translation>Die SIM-Karte braucht ihre PIN</translation>
    </message>
    <message>
        <source>Enter its PUK and a new PIN in DialHarbor to connect.</source>
        <translation>Geben Sie in DialHarbor die PUK und eine neue PIN ein, um sich zu verbinden.</translation>
    </message>
    <message>
        <source>Enter it in DialHarbor to connect.</source>
        <translation>Geben Sie sie in DialHarbor ein, um sich zu verbinden.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>DialHarbor</source>
        <translation>DialHarbor</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Start with the desktop session, in the tray</source>
        <translation>Mit der Sitzung starten, im Systemabschnitt der Kontrollleiste</translation>
    </message>
    <message>
        <source>Connect when the program starts</source>
        <translation>Beim Programmstart verbinden</translation>
    </message>
    <message>
        <source>Reconnect when the link drops</source>
        <translation>Neu verbinden, wenn die Verbindung abbricht</translation>
    </message>
    <message>
        <source>These settings could not be saved.</source>
        <translation>Diese Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>%1 is a folder, a device or a pipe, not a file. Choose a file name.</source>
        <translation>%1 ist ein Ordner, ein Gerät oder eine Pipe, keine Datei. Wählen Sie einen Dateinamen.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Disconnect first to change the modem.</source>
        <translation>Trennen Sie zuerst die Verbindung, um das Modem zu wechseln.</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>&amp;Modem to use:</source>
        <translation>Verwendetes &amp;Modem:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Lan&amp;guage of the program:</source>
        <translation>Sprache des &amp;Programms:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Check for a new version a&amp;utomatically</source>
        <translation>Automatisch nach einer neuen Version su&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Interval in days:</source>
        <translation>Abs&amp;tand in Tagen:</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens a menu beside the button:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;%2 opens this window.&lt;/li&gt;&lt;li&gt;%3 and %4 open the operator&apos;s web pages in your browser.&lt;/li&gt;&lt;li&gt;%5 asks whether a newer version of the program is available.&lt;/li&gt;&lt;li&gt;%6 sets whether and how often that is checked on its own.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;%1 öffnet ein Menü neben der Schaltfläche:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;%2 öffnet dieses Fenster.&lt;/li&gt;&lt;li&gt;%3 und %4 öffnen die Webseiten des Netzbetreibers in Ihrem Browser.&lt;/li&gt;&lt;li&gt;%5 fragt nach, ob eine neuere Version des Programms verfügbar ist.&lt;/li&gt;&lt;li&gt;%6 legt fest, ob und wie oft das von selbst geprüft wird.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens the text messages: read the messages that the modem received, answer them, write new ones and send them. The toolbar shows how many are unread.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 öffnet die Kurznachrichten: Lesen Sie die Nachrichten, die das Modem empfangen hat, beantworten Sie sie, schreiben Sie neue und versenden Sie sie. Die Werkzeugleiste zeigt, wie viele ungelesen sind.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens the contacts kept on this computer: add, change and find them, write a message to one, and import or export them as vCard files. The main panel makes room for it; choose &lt;i&gt;Home&lt;/i&gt; in the toolbar to come back to the panel.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 öffnet die Kontakte auf diesem Computer: Legen Sie sie an, ändern und suchen Sie sie, schreiben Sie einem Kontakt eine Nachricht, und importieren oder exportieren Sie sie als vCard-Dateien. Das Hauptfenster macht dafür Platz; wählen Sie &lt;i&gt;Start&lt;/i&gt; in der Werkzeugleiste, um zum Hauptfenster zurückzukehren.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 asks the operator for the prepaid balance, tops it up with a voucher and shows how much data you have used, with a warning as you near your allowance. The operator&apos;s pages for topping up and for your tariff open in your browser.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 fragt beim Netzbetreiber das Prepaid-Guthaben ab, lädt es mit einem Gutschein auf und zeigt, wie viele Daten Sie verbraucht haben, mit einer Warnung, wenn Ihr Datenvolumen zur Neige geht. Die Seiten des Netzbetreibers zum Aufladen und zu Ihrem Tarif öffnen sich in Ihrem Browser.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Press %1 on the main panel, or Ctrl+Return, to dial up through the modem. While the connection is set up, the indicator at the right of the toolbar reads &lt;i&gt;Connecting…&lt;/i&gt;; once it is up, the button reads %2 and the indicator shows how long you have been online. The status bar of the module pages also shows how much data was received and sent.&lt;/p&gt;&lt;p&gt;Press %2 to end the connection.&lt;/p&gt;&lt;p&gt;When connecting fails, the status bar and a message say why. Check that the modem is plugged in and mobile broadband is switched on, that the SIM card is unlocked, and that the connection profile holds your operator&apos;s access point name (APN); the operator&apos;s documents or web site give it. Then connect again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Drücken Sie %1 im Hauptfenster oder Strg+Eingabe, um sich über das Modem einzuwählen. Während die Verbindung aufgebaut wird, steht in der Anzeige rechts in der Werkzeugleiste &lt;i&gt;Verbindung wird aufgebaut…&lt;/i&gt;; sobald sie steht, heißt die Schaltfläche %2, und die Anzeige zeigt, wie lange Sie schon online sind. Die Statusleiste der Modulseiten zeigt außerdem, wie viele Daten empfangen und gesendet wurden.&lt;/p&gt;&lt;p&gt;Drücken Sie %2, um die Verbindung zu beenden.&lt;/p&gt;&lt;p&gt;Schlägt der Verbindungsaufbau fehl, sagen die Statusleiste und eine Meldung, warum. Prüfen Sie, ob das Modem angeschlossen und mobiles Breitband eingeschaltet ist, ob die SIM-Karte entsperrt ist und ob das Verbindungsprofil den Zugangspunkt (APN) Ihres Anbieters enthält; er steht in den Unterlagen oder auf der Website des Anbieters. Verbinden Sie sich dann erneut.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens the settings: the connection profiles with their access point, user name and password, the choice of network, the PIN of the SIM card, and the modem, language and update settings.&lt;/p&gt;&lt;p&gt;The access point name (APN) is the name of your operator&apos;s gateway to the internet, such as &lt;i&gt;internet&lt;/i&gt;: it is in the papers that came with the SIM card and on the operator&apos;s web site. Without it the first connection asks for it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 öffnet die Einstellungen: die Verbindungsprofile mit Zugangspunkt, Benutzername und Passwort, die Wahl des Netzes, die PIN der SIM-Karte sowie die Einstellungen für Modem, Sprache und Aktualisierungen.&lt;/p&gt;&lt;p&gt;Der Zugangspunkt (APN) ist der Name des Internetzugangs Ihres Anbieters, etwa &lt;i&gt;internet&lt;/i&gt;: Er steht in den Unterlagen zur SIM-Karte und auf der Website des Anbieters. Fehlt er, fragt die erste Verbindung danach.&lt;/p&gt;</translation>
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
        <source>Let the demo modem take &lt;ms&gt; milliseconds per connection step.</source>
        <translation>Das Demo-Modem &lt;ms&gt; Millisekunden pro Verbindungsschritt brauchen lassen.</translation>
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
    <message>
        <source>Use the &lt;backend&gt; modem: auto (the system&apos;s modem when there is one, else the simulation), simulated or system; remembered.</source>
        <translation>Das Modem &lt;backend&gt; verwenden: auto (das Modem des Systems, wenn es eines gibt, sonst die Simulation), simulated oder system; wird gemerkt.</translation>
    </message>
    <message>
        <source>Use the access point &lt;name&gt; when a connection profile has to be created; remembered.</source>
        <translation>Den Zugangspunkt &lt;name&gt; verwenden, wenn ein Verbindungsprofil angelegt werden muss; wird gemerkt.</translation>
    </message>
    <message>
        <source>Unknown modem “%1”; choose one of auto, simulated, system.</source>
        <translation>Unbekanntes Modem „%1“; wählen Sie auto, simulated oder system.</translation>
    </message>
    <message>
        <source>Start on the page of the &lt;module&gt;: %1.</source>
        <translation>Auf der Seite von Auf der Seite des Moduls &lt;module&gt; beginnenlt;moduleAuf der Seite des Moduls &lt;module&gt; beginnengt; beginnen: %1.</translation>
    </message>
    <message>
        <source>Unknown page “%1”; choose one of %2.</source>
        <translation>Unbekannte Seite „%1“; wählen Sie eine von %2.</translation>
    </message>
    <message>
        <source>Also write the main panel&apos;s trace lines to the standard error output, where warnings and errors always go.</source>
        <translation>Auch die Ablaufzeilen des Hauptfensters in die Standardfehlerausgabe schreiben, wohin Warnungen und Fehler immer gehen.</translation>
    </message>
    <message>
        <source>Start in the tray with the window hidden, as when starting with the session; minimized where the desktop has no tray.</source>
        <translation>Im Systemabschnitt der Kontrollleiste mit verborgenem Fenster starten, wie beim Start mit der Sitzung; minimiert, wo die Arbeitsumgebung keinen hat.</translation>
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
        <translation>Website des Anbieters</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINESALESOFFICE</source>
        <extracomment>Help menu entry that opens the operator&apos;s online shop</extracomment>
        <translation>Online-Shop des Anbieters</translation>
    </message>
    <message>
        <source>IDS_TREE_CHECKNOW</source>
        <extracomment>Help menu entry that looks for a newer version now</extracomment>
        <translation>Jetzt nach Updates suchen</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINEUPDATE</source>
        <extracomment>Help menu entry that looks for a newer version (older menus)</extracomment>
        <translation>Nach Updates suchen</translation>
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
    <name>LanguageSwitch</name>
    <message>
        <source>Your settings cannot be saved in %1.</source>
        <translation>Ihre Einstellungen können nicht in %1 gespeichert werden.</translation>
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
        <source>&amp;Status bar</source>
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
    <message>
        <source>&amp;Modem</source>
        <translation>&amp;Modem</translation>
    </message>
    <message>
        <source>&amp;Connection</source>
        <translation>&amp;Verbindung</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>&amp;Cancel connecting</source>
        <translation>Verbindungsaufbau &amp;abbrechen</translation>
    </message>
</context>
<context>
    <name>Messaging</name>
    <message>
        <source>Enter the number to send the message to.</source>
        <translation>Geben Sie die Nummer ein, an die die Nachricht gehen soll.</translation>
    </message>
    <message>
        <source>The message is empty.</source>
        <translation>Die Nachricht ist leer.</translation>
    </message>
    <message>
        <source>No modem is connected; messages appear once one is.</source>
        <translation>Kein Modem angeschlossen; Nachrichten erscheinen, sobald eines da ist.</translation>
    </message>
    <message>
        <source>This modem cannot send or receive text messages.</source>
        <translation>Dieses Modem kann keine Textnachrichten senden oder empfangen.</translation>
    </message>
    <message>
        <source>The SIM card is locked: unlock it to read and send messages.</source>
        <translation>Die SIM-Karte ist gesperrt: Entsperren Sie sie, um Nachrichten zu lesen und zu senden.</translation>
    </message>
</context>
<context>
    <name>ModemDialogs</name>
    <message>
        <source>The list of mobile broadband providers has no access point for the network of your SIM card (%1).</source>
        <translation>Die Liste der Mobilfunkanbieter hat keinen Zugangspunkt für das Netz Ihrer SIM-Karte (%1).</translation>
    </message>
    <message>
        <source>Connecting with the access point “%1” of %2 from the list of mobile broadband providers.</source>
        <translation>Verbindung über den Zugangspunkt „%1“ von %2 aus der Liste der Mobilfunkanbieter.</translation>
    </message>
    <message>
        <source>Mobile Broadband Off</source>
        <translation>Mobiles Breitband aus</translation>
    </message>
    <message>
        <source>Mobile broadband is switched off on this computer. Switch it on?</source>
        <translation>Mobiles Breitband ist auf diesem Computer ausgeschaltet. Einschalten?</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>The choice of modem could not be saved.</source>
        <translation>Die Wahl des Modems konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ModemSettings</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>&amp;Demo modem</source>
        <translation>&amp;Demo-Modem</translation>
    </message>
    <message>
        <source>S&amp;ystem modem</source>
        <translation>Modem des S&amp;ystems</translation>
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
    <name>ModulePages</name>
    <message>
        <source>New message from %1</source>
        <translation>Neue Nachricht von %1</translation>
    </message>
</context>
<context>
    <name>NetworkSection</name>
    <message>
        <source>No network was found.</source>
        <translation>Es wurde kein Netz gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n networks found.</source>
        <translation>
            <numerusform>%n Netz gefunden.</numerusform>
            <numerusform>%n Netze gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The scan failed: %1</source>
        <translation>Die Suche ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The modem chooses the network itself.</source>
        <translation>Das Modem wählt das Netz selbst.</translation>
    </message>
    <message>
        <source>Registered on the chosen network.</source>
        <translation>Im gewählten Netz angemeldet.</translation>
    </message>
    <message>
        <source>The registration failed: %1</source>
        <translation>Die Anmeldung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Anbieter:</translation>
    </message>
    <message>
        <source>Technology:</source>
        <translation>Technik:</translation>
    </message>
    <message>
        <source>Signal:</source>
        <translation>Signal:</translation>
    </message>
    <message>
        <source>Choose the network &amp;automatically</source>
        <translation>Netz a&amp;utomatisch wählen</translation>
    </message>
    <message>
        <source>Use the network chosen from the lis&amp;t</source>
        <translation>Das aus der &amp;Liste gewählte Netz verwenden</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Verfügbarkeit</translation>
    </message>
    <message>
        <source>&amp;Search for networks</source>
        <translation>Nach Netzen su&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Register</source>
        <translation>An&amp;melden</translation>
    </message>
    <message>
        <source>not registered</source>
        <translation>nicht angemeldet</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Searching for networks; this can take a minute or two…</source>
        <translation>Netze werden gesucht; das kann ein, zwei Minuten dauern…</translation>
    </message>
    <message>
        <source>The search was cancelled.</source>
        <translation>Die Suche wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Registering on %1…</source>
        <translation>Anmeldung bei %1…</translation>
    </message>
    <message>
        <source>Registering automatically…</source>
        <translation>Automatische Anmeldung…</translation>
    </message>
    <message>
        <source>available</source>
        <translation>verfügbar</translation>
    </message>
    <message>
        <source>current</source>
        <translation>aktuell</translation>
    </message>
    <message>
        <source>Networks found</source>
        <translation>Gefundene Netze</translation>
    </message>
    <message>
        <source>Searching for networks</source>
        <translation>Netze werden gesucht</translation>
    </message>
    <message>
        <source>A forbidden network: your SIM card&apos;s operator does not let you use it.</source>
        <translation>Ein gesperrtes Netz: Der Anbieter Ihrer SIM-Karte lässt Sie es nicht nutzen.</translation>
    </message>
    <message>
        <source>not allowed</source>
        <translation>nicht erlaubt</translation>
    </message>
</context>
<context>
    <name>NetworkSelection</name>
    <message>
        <source>2G</source>
        <translation>2G</translation>
    </message>
    <message>
        <source>3G</source>
        <translation>3G</translation>
    </message>
    <message>
        <source>4G</source>
        <translation>4G</translation>
    </message>
    <message>
        <source>5G</source>
        <translation>5G</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Data allowance</source>
        <translation>Datenvolumen</translation>
    </message>
    <message>
        <source>No web browser</source>
        <translation>Kein Webbrowser</translation>
    </message>
    <message>
        <source>No web browser could be started for this address. You can copy it and open it yourself:</source>
        <translation>Für diese Adresse konnte kein Webbrowser gestartet werden. Sie können sie kopieren und selbst öffnen:</translation>
    </message>
    <message>
        <source>There is no module named “%1”.</source>
        <translation>Es gibt kein Modul namens „%1“.</translation>
    </message>
</context>
<context>
    <name>PanelHost</name>
    <message>
        <source>The main panel %1 could not set itself up.</source>
        <translation>Das Hauptfenster %1 konnte sich nicht einrichten.</translation>
    </message>
    <message>
        <source>The main panel %1 has no window to show.</source>
        <translation>Das Hauptfenster %1 hat kein Fenster zum Anzeigen.</translation>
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
    <name>PhoneNumber</name>
    <message>
        <source>“%1” is not a phone number: use digits, with a + in front for an international number.</source>
        <translation>„%1“ ist keine Telefonnummer: Verwenden Sie Ziffern, mit einem + davor für eine internationale Nummer.</translation>
    </message>
</context>
<context>
    <name>PhonebookPage</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Nothing was imported from %1. %2</source>
        <translation>Aus %1 wurde nichts importiert. %2</translation>
    </message>
    <message>
        <source>Left out, as the phonebook does not keep them: %1.</source>
        <translation>Weggelassen, da das Telefonbuch sie nicht aufbewahrt: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is saved.</source>
        <translation>%1 ist gespeichert.</translation>
    </message>
    <message>
        <source>Delete contact</source>
        <translation>Kontakt löschen</translation>
    </message>
    <message>
        <source>Delete %1 from the phonebook?</source>
        <translation>%1 aus dem Telefonbuch löschen?</translation>
    </message>
    <message>
        <source>%1 is deleted.</source>
        <translation>%1 ist gelöscht.</translation>
    </message>
    <message>
        <source>The contact has no number to write to.</source>
        <translation>Der Kontakt hat keine Nummer, an die man schreiben kann.</translation>
    </message>
    <message>
        <source>Import contacts</source>
        <translation>Kontakte importieren</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard);;All files (*)</source>
        <translation>vCard-Dateien (*.vcf *.vcard);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export contacts</source>
        <translation>Kontakte exportieren</translation>
    </message>
    <message>
        <source>contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>vCard-Dateien (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>The old database is kept as %1; the phonebook starts empty.</source>
        <translation>Die alte Datenbank liegt nun unter %1; das Telefonbuch beginnt leer.</translation>
    </message>
    <message>
        <source>Try &amp;again</source>
        <translation>&amp;Erneut versuchen</translation>
    </message>
    <message>
        <source>&amp;Keep aside and start new</source>
        <translation>&amp;Beiseitelegen und neu beginnen</translation>
    </message>
    <message>
        <source>Search by name or number</source>
        <translation>Nach Name oder Nummer suchen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>N&amp;umbers:</source>
        <translation>N&amp;ummern:</translation>
    </message>
    <message>
        <source>One number per line</source>
        <translation>Eine Nummer pro Zeile</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>N&amp;otiz:</translation>
    </message>
    <message>
        <source>New con&amp;tact</source>
        <translation>Neuer &amp;Kontakt</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Write message</source>
        <translation>Nachricht schrei&amp;ben</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Save the new contact?</source>
        <translation>Den neuen Kontakt speichern?</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Die Änderungen an %1 speichern?</translation>
    </message>
    <message numerus="yes">
        <source>Imported %Ln contact(s) from %1.</source>
        <translation>
            <numerusform>%Ln Kontakt aus %1 importiert.</numerusform>
            <numerusform>%Ln Kontakte aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln number(s) left out that are not phone numbers.</source>
        <translation>
            <numerusform>%Ln Nummer weggelassen, die keine Telefonnummer ist.</numerusform>
            <numerusform>%Ln Nummern weggelassen, die keine Telefonnummern sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln contact(s) to %1.</source>
        <translation>
            <numerusform>%Ln Kontakt nach %1 exportiert.</numerusform>
            <numerusform>%Ln Kontakte nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported from %1.</source>
        <translation>Aus %1 wurde nichts importiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the phonebook gained what they lacked.</source>
        <translation>
            <numerusform>%n Kontakt im Telefonbuch wurde um Fehlendes ergänzt.</numerusform>
            <numerusform>%n Kontakte im Telefonbuch wurden um Fehlendes ergänzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the phonebook skipped.</source>
        <translation>
            <numerusform>%n Kontakt war schon im Telefonbuch und wurde übersprungen.</numerusform>
            <numerusform>%n Kontakte waren schon im Telefonbuch und wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>E-&amp;mail:</source>
        <translation>E-&amp;Mail:</translation>
    </message>
    <message>
        <source>One address per line</source>
        <translation>Eine Adresse pro Zeile</translation>
    </message>
</context>
<context>
    <name>PrepaidPanel</name>
    <message>
        <source>Asking the network…</source>
        <translation>Anfrage an das Netz…</translation>
    </message>
    <message>
        <source>A voucher number has only digits, at least six of them.</source>
        <translation>Eine Gutscheinnummer besteht nur aus Ziffern, mindestens sechs.</translation>
    </message>
    <message>
        <source>The session was ended.</source>
        <translation>Die Sitzung wurde beendet.</translation>
    </message>
    <message>
        <source>Prepaid account</source>
        <translation>Prepaid-Konto</translation>
    </message>
    <message>
        <source>Check balance</source>
        <translation>Guthaben abfragen</translation>
    </message>
    <message>
        <source>Voucher &amp;number:</source>
        <translation>&amp;Gutscheinnummer:</translation>
    </message>
    <message>
        <source>The digits on the voucher</source>
        <translation>Die Ziffern auf dem Gutschein</translation>
    </message>
    <message>
        <source>Top up</source>
        <translation>Guthaben aufladen</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Ihre Auswahl</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Sitzung beenden</translation>
    </message>
    <message>
        <source>The network waits for your choice from its menu. Send it, or end the session; Check balance and Top up end it too.</source>
        <translation>Das Netz wartet auf Ihre Auswahl aus seinem Menü. Senden Sie sie oder beenden Sie die Sitzung; „Guthaben abfragen“ und „Guthaben aufladen“ beenden sie ebenfalls.</translation>
    </message>
    <message>
        <source>&amp;Other code:</source>
        <translation>Anderer &amp;Code:</translation>
    </message>
    <message>
        <source>For example *100#</source>
        <translation>Zum Beispiel *100#</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Code senden</translation>
    </message>
    <message>
        <source>The codes of %1 from the list of mobile broadband providers, as the operator&apos;s customization file gives none.</source>
        <translation>Die Codes von %1 aus der Liste der Mobilfunkanbieter, da die Anpassungsdatei des Betreibers keine nennt.</translation>
    </message>
    <message>
        <source>A service code has only digits, * and #, starts with * or # and ends with #, for example *100#.</source>
        <translation>Ein Dienstcode besteht nur aus Ziffern, * und #, beginnt mit * oder # und endet mit #, zum Beispiel *100#.</translation>
    </message>
    <message>
        <source>A service code of your operator, also called a USSD code, such as *100# for the balance. The network answers it in a message.</source>
        <translation>Ein Dienstcode Ihres Anbieters, auch USSD-Code genannt, etwa *100# für das Guthaben. Das Netz antwortet mit einer Nachricht.</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>The password is asked for each time you connect and is not saved. Type one here to keep it.</source>
        <translation>Das Passwort wird bei jeder Verbindung abgefragt und nicht gespeichert. Geben Sie hier eines ein, um es zu behalten.</translation>
    </message>
    <message>
        <source>This profile is set to need no password. Type one here to keep it.</source>
        <translation>Für dieses Profil ist kein Passwort nötig. Geben Sie hier eines ein, um es zu behalten.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>There is already a profile named “%1”.</source>
        <translation>Es gibt schon ein Profil namens „%1“.</translation>
    </message>
    <message>
        <source>Enter the password again to change where it is kept.</source>
        <translation>Geben Sie das Passwort erneut ein, um zu ändern, wo es aufbewahrt wird.</translation>
    </message>
    <message>
        <source>Left empty, the password stays as it is</source>
        <translation>Leer gelassen, bleibt das Passwort, wie es ist</translation>
    </message>
    <message>
        <source>Choose from the Pro&amp;vider List…</source>
        <translation>Aus der Anbieter&amp;liste wählen …</translation>
    </message>
    <message>
        <source>Keep the password in the system&apos;s settings</source>
        <translation>Das Passwort in den Einstellungen des Systems aufbewahren</translation>
    </message>
    <message>
        <source>Otherwise your desktop keeps the password in your key ring, its password store, and asks for it when it has none.</source>
        <translation>Sonst bewahrt Ihre Arbeitsumgebung das Passwort in Ihrem Schlüsselbund, ihrem Passwortspeicher, auf und fragt danach, wenn es dort fehlt.</translation>
    </message>
    <message>
        <source>The access point name (APN) that your operator gives, such as internet.example.com. Help says where to find it.</source>
        <translation>Der Name des Zugangspunkts (APN), den Ihr Anbieter nennt, etwa internet.example.com. Die Hilfe sagt, wo Sie ihn finden.</translation>
    </message>
    <message>
        <source>&amp;Access point:</source>
        <translation>&amp;Zugangspunkt:</translation>
    </message>
</context>
<context>
    <name>ProfilesSection</name>
    <message>
        <source>The profile was deleted.</source>
        <translation>Das Profil wurde gelöscht.</translation>
    </message>
    <message>
        <source>The connection profiles hold the access point (APN) and, where the operator asks for one, the login. The profile marked as in use is the one the connect button dials.</source>
        <translation>Die Verbindungsprofile enthalten den Zugangspunkt (APN) und, wo der Anbieter sie verlangt, die Anmeldedaten. Das als verwendet markierte Profil wählt die Verbindungstaste.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Access point</source>
        <translation>Zugangspunkt</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>H&amp;inzufügen…</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>&amp;Bearbeiten…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Use for connecting</source>
        <translation>Zum Verbinden ver&amp;wenden</translation>
    </message>
    <message>
        <source>%1 (in use)</source>
        <translation>%1 (verwendet)</translation>
    </message>
    <message>
        <source>Mobile broadband</source>
        <translation>Mobiles Breitband</translation>
    </message>
    <message>
        <source>Adding the profile “%1”…</source>
        <translation>Das Profil „%1“ wird hinzugefügt…</translation>
    </message>
    <message>
        <source>Saving the profile “%1”…</source>
        <translation>Das Profil „%1“ wird gespeichert…</translation>
    </message>
    <message>
        <source>The profile was saved.</source>
        <translation>Das Profil wurde gespeichert.</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Delete the profile “%1”?</source>
        <translation>Das Profil „%1“ löschen?</translation>
    </message>
    <message>
        <source>Connection profiles</source>
        <translation>Verbindungsprofile</translation>
    </message>
    <message>
        <source>Chosen by the network</source>
        <translation>Vom Netz gewählt</translation>
    </message>
</context>
<context>
    <name>ProviderChoice</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>ProviderChoiceDialog</name>
    <message>
        <source>Choose your provider</source>
        <translation>Anbieter wählen</translation>
    </message>
    <message>
        <source>Several providers use the network of your SIM card (%1). Choose yours and its access point:</source>
        <translation>Mehrere Anbieter nutzen das Netz Ihrer SIM-Karte (%1). Wählen Sie Ihren und seinen Zugangspunkt:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Other access point…</source>
        <translation>&amp;Anderer Zugangspunkt …</translation>
    </message>
</context>
<context>
    <name>ProviderDatabase</name>
    <message>
        <source>The mobile broadband provider list %1 does not exist. Install the package mobile-broadband-provider-info to have it.</source>
        <translation>Die Liste der Mobilfunkanbieter %1 gibt es nicht. Installieren Sie dafür das Paket mobile-broadband-provider-info.</translation>
    </message>
    <message>
        <source>The mobile broadband provider list %1 cannot be read: %2</source>
        <translation>Die Liste der Mobilfunkanbieter %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The mobile broadband provider list %1 is too large.</source>
        <translation>Die Liste der Mobilfunkanbieter %1 ist zu groß.</translation>
    </message>
    <message>
        <source>The mobile broadband provider list %1 is damaged: %2</source>
        <translation>Die Liste der Mobilfunkanbieter %1 ist beschädigt: %2</translation>
    </message>
</context>
<context>
    <name>ProviderListDialog</name>
    <message>
        <source>Reading the list of mobile broadband providers…</source>
        <translation>Die Liste der Mobilfunkanbieter wird gelesen …</translation>
    </message>
    <message>
        <source>Provider List</source>
        <translation>Anbieterliste</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Land:</translation>
    </message>
    <message>
        <source>P&amp;rovider:</source>
        <translation>A&amp;nbieter:</translation>
    </message>
    <message>
        <source>&amp;Access point:</source>
        <translation>&amp;Zugangspunkt:</translation>
    </message>
</context>
<context>
    <name>ProviderReader</name>
    <message>
        <source>This is not a mobile broadband provider list of format 2.0.</source>
        <translation>Dies ist keine Liste von Mobilfunkanbietern im Format 2.0.</translation>
    </message>
    <message>
        <source>The list names no provider.</source>
        <translation>Die Liste nennt keinen Anbieter.</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (Zeile %2, Spalte %3)</translation>
    </message>
</context>
<context>
    <name>Reconnector</name>
    <message>
        <source>Not connecting at the start: %1</source>
        <translation>Beim Start wird nicht verbunden: %1</translation>
    </message>
    <message>
        <source>The connection was lost and is not made again: %1</source>
        <translation>Die Verbindung wurde unterbrochen und wird nicht wieder aufgebaut: %1</translation>
    </message>
    <message>
        <source>The connection is back.</source>
        <translation>Die Verbindung steht wieder.</translation>
    </message>
    <message>
        <source>The connection is not made again: %1</source>
        <translation>Die Verbindung wird nicht wieder aufgebaut: %1</translation>
    </message>
    <message numerus="yes">
        <source>The connection could not be made again after %n attempts; it stays down.</source>
        <translation>
            <numerusform>Die Verbindung konnte nach %n Versuch nicht wieder aufgebaut werden; sie bleibt getrennt.</numerusform>
            <numerusform>Die Verbindung konnte nach %n Versuchen nicht wieder aufgebaut werden; sie bleibt getrennt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection is down; connecting again in %n seconds.</source>
        <translation>
            <numerusform>Die Verbindung ist getrennt; neuer Versuch in %n Sekunde.</numerusform>
            <numerusform>Die Verbindung ist getrennt; neuer Versuch in %n Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>the SIM card is locked; enter its PIN to connect.</source>
        <translation>Die SIM-Karte ist gesperrt; geben Sie ihre PIN ein, um sich zu verbinden.</translation>
    </message>
    <message>
        <source>the network refused the modem, as where roaming is not allowed.</source>
        <translation>Das Netz hat das Modem abgewiesen, wie dort, wo Roaming nicht erlaubt ist.</translation>
    </message>
</context>
<context>
    <name>ReleaseFeed</name>
    <message>
        <source>The list of releases is too large.</source>
        <translation>Die Liste der Versionen ist zu groß.</translation>
    </message>
    <message>
        <source>A document type declaration is not allowed.</source>
        <translation>Eine Dokumenttyp-Deklaration ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>The list of releases is damaged at line %1: %2</source>
        <translation>Die Liste der Versionen ist in Zeile %1 beschädigt: %2</translation>
    </message>
    <message>
        <source>The file is not a list of releases.</source>
        <translation>Die Datei ist keine Liste von Versionen.</translation>
    </message>
    <message>
        <source>The list of releases names no stable version.</source>
        <translation>Die Liste der Versionen nennt keine stabile Version.</translation>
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
    <name>Screenshot</name>
    <message>
        <source>The screenshot %1 could not be written.</source>
        <translation>Das Bildschirmfoto %1 konnte nicht geschrieben werden.</translation>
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
    <name>SettingsPage</name>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>SIM PIN</source>
        <translation>SIM-PIN</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>SimPin</name>
    <message>
        <source>Enter the PIN.</source>
        <translation>Geben Sie die PIN ein.</translation>
    </message>
    <message>
        <source>A PIN has digits only.</source>
        <translation>Eine PIN besteht nur aus Ziffern.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>Eine PIN hat 4 bis 8 Ziffern.</translation>
    </message>
    <message>
        <source>Enter the PUK.</source>
        <translation>Geben Sie die PUK ein.</translation>
    </message>
    <message>
        <source>A PUK has 8 digits.</source>
        <translation>Eine PUK hat 8 Ziffern.</translation>
    </message>
    <message>
        <source>The SIM card is blocked. Enter its PUK and a new PIN.</source>
        <translation>Die SIM-Karte ist gesperrt. Geben Sie ihre PUK und eine neue PIN ein.</translation>
    </message>
    <message>
        <source>The two new PINs differ.</source>
        <translation>Die beiden neuen PINs stimmen nicht überein.</translation>
    </message>
</context>
<context>
    <name>SimPinSection</name>
    <message>
        <source>The SIM card now asks for its PIN when the modem starts.</source>
        <translation>Die SIM-Karte fragt jetzt beim Start des Modems nach ihrer PIN.</translation>
    </message>
    <message>
        <source>The SIM card no longer asks for its PIN.</source>
        <translation>Die SIM-Karte fragt nicht mehr nach ihrer PIN.</translation>
    </message>
    <message>
        <source>The PIN was changed.</source>
        <translation>Die PIN wurde geändert.</translation>
    </message>
    <message>
        <source>The SIM card is unblocked and has its new PIN.</source>
        <translation>Die SIM-Karte ist entsperrt und hat ihre neue PIN.</translation>
    </message>
    <message>
        <source>PIN at start</source>
        <translation>PIN beim Start</translation>
    </message>
    <message>
        <source>&amp;Ask for the PIN when the modem starts</source>
        <translation>Beim Start des Modems nach der PIN &amp;fragen</translation>
    </message>
    <message>
        <source>Current &amp;PIN:</source>
        <translation>Aktuelle &amp;PIN:</translation>
    </message>
    <message>
        <source>Appl&amp;y</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Change the PIN</source>
        <translation>PIN ändern</translation>
    </message>
    <message>
        <source>C&amp;urrent PIN:</source>
        <translation>A&amp;ktuelle PIN:</translation>
    </message>
    <message>
        <source>&amp;New PIN:</source>
        <translation>&amp;Neue PIN:</translation>
    </message>
    <message>
        <source>&amp;Repeat the new PIN:</source>
        <translation>Neue PIN &amp;wiederholen:</translation>
    </message>
    <message>
        <source>Chan&amp;ge PIN</source>
        <translation>PIN &amp;ändern</translation>
    </message>
    <message>
        <source>Unblock the SIM card</source>
        <translation>SIM-Karte entsperren</translation>
    </message>
    <message>
        <source>P&amp;UK:</source>
        <translation>P&amp;UK:</translation>
    </message>
    <message>
        <source>N&amp;ew PIN:</source>
        <translation>N&amp;eue PIN:</translation>
    </message>
    <message>
        <source>Rep&amp;eat the new PIN:</source>
        <translation>Neue PIN w&amp;iederholen:</translation>
    </message>
    <message>
        <source>Un&amp;block</source>
        <translation>&amp;Entsperren</translation>
    </message>
    <message>
        <source>No SIM card found.</source>
        <translation>Keine SIM-Karte gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>The SIM card is blocked. Enter the PUK from your operator; %n tries left.</source>
        <translation>
            <numerusform>Die SIM-Karte ist gesperrt. Geben Sie die PUK Ihres Anbieters ein; noch %n Versuch.</numerusform>
            <numerusform>Die SIM-Karte ist gesperrt. Geben Sie die PUK Ihres Anbieters ein; noch %n Versuche.</numerusform>
        </translation>
    </message>
    <message>
        <source>The SIM card is blocked. Enter the PUK from your operator.</source>
        <translation>Die SIM-Karte ist gesperrt. Geben Sie die PUK Ihres Anbieters ein.</translation>
    </message>
    <message>
        <source>The SIM card asks for its PIN when the modem starts.</source>
        <translation>Die SIM-Karte fragt beim Start des Modems nach ihrer PIN.</translation>
    </message>
    <message>
        <source>The SIM card does not ask for a PIN.</source>
        <translation>Die SIM-Karte fragt nicht nach einer PIN.</translation>
    </message>
    <message numerus="yes">
        <source>%n PIN tries left.</source>
        <translation>
            <numerusform>Noch %n PIN-Versuch.</numerusform>
            <numerusform>Noch %n PIN-Versuche.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SimulatedBackend</name>
    <message>
        <source>Demo modem (no modem found)</source>
        <translation>Demo-Modem (kein Modem gefunden)</translation>
    </message>
    <message>
        <source>Demo modem</source>
        <translation>Demo-Modem</translation>
    </message>
</context>
<context>
    <name>SimulatedMessaging</name>
    <message>
        <source>The network refused the message: %1</source>
        <translation>Das Netz hat die Nachricht abgelehnt: %1</translation>
    </message>
    <message>
        <source>Welcome to DialHarbor! This is the demo modem, which stands in while no modem is found: its connection, messages and balance are made up. With a real modem, the messages you receive appear here.</source>
        <translation>Willkommen bei DialHarbor! Dies ist das Demo-Modem, das einspringt, solange kein Modem gefunden wird: Seine Verbindung, Nachrichten und sein Guthaben sind erfunden. Mit einem echten Modem erscheinen hier die Nachrichten, die Sie empfangen.</translation>
    </message>
</context>
<context>
    <name>SimulatedNetworks</name>
    <message>
        <source>Harbor Mobile</source>
        <translation>Harbor Mobile</translation>
    </message>
    <message>
        <source>Lighthouse Telecom</source>
        <translation>Lighthouse Telecom</translation>
    </message>
    <message>
        <source>Breakwater Networks</source>
        <translation>Breakwater Networks</translation>
    </message>
    <message>
        <source>The network refused the registration.</source>
        <translation>Das Netz hat die Anmeldung abgelehnt.</translation>
    </message>
    <message>
        <source>No network with the code %1 was found.</source>
        <translation>Es wurde kein Netz mit dem Code %1 gefunden.</translation>
    </message>
</context>
<context>
    <name>SimulatedProfiles</name>
    <message>
        <source>The profile cannot be saved in %1.</source>
        <translation>Das Profil kann nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>SimulatedSimPin</name>
    <message>
        <source>The SIM card is blocked. Enter its PUK.</source>
        <translation>Die SIM-Karte ist gesperrt. Geben Sie ihre PUK ein.</translation>
    </message>
    <message>
        <source>The PIN was wrong too often. The SIM card is blocked; enter its PUK.</source>
        <translation>Die PIN war zu oft falsch. Die SIM-Karte ist gesperrt; geben Sie ihre PUK ein.</translation>
    </message>
    <message numerus="yes">
        <source>The PIN is wrong; %n tries left.</source>
        <translation>
            <numerusform>Die PIN ist falsch; noch %n Versuch.</numerusform>
            <numerusform>Die PIN ist falsch; noch %n Versuche.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch the PIN check on before changing the PIN.</source>
        <translation>Schalten Sie die PIN-Abfrage ein, bevor Sie die PIN ändern.</translation>
    </message>
</context>
<context>
    <name>SimulatedUssd</name>
    <message>
        <source>A USSD session is already open; end it first.</source>
        <translation>Es ist bereits eine USSD-Sitzung offen; beenden Sie sie zuerst.</translation>
    </message>
    <message>
        <source>Your account was topped up by %1 EUR.</source>
        <translation>Ihr Konto wurde um %1 EUR aufgeladen.</translation>
    </message>
    <message>
        <source>The network is not waiting for an answer.</source>
        <translation>Das Netz erwartet keine Antwort.</translation>
    </message>
    <message>
        <source>Your tariff: Prepaid Basic, 0.09 EUR per MB.</source>
        <translation>Ihr Tarif: Prepaid Basic, 0.09 EUR pro MB.</translation>
    </message>
    <message>
        <source>Thank you. Goodbye.</source>
        <translation>Vielen Dank. Auf Wiedersehen.</translation>
    </message>
    <message>
        <source>Unknown choice.</source>
        <translation>Unbekannte Auswahl.</translation>
    </message>
    <message>
        <source>Your balance is %1 EUR.</source>
        <translation>Ihr Guthaben beträgt %1 EUR.</translation>
    </message>
    <message>
        <source>1 Tariff
2 Balance
0 End</source>
        <translation>1 Tarif
2 Guthaben
0 Ende</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The lock file %1 cannot be written.</source>
        <translation>Die Sperrdatei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>DialHarbor is already running, but does not answer (%1).</source>
        <translation>DialHarbor läuft bereits, antwortet aber nicht (%1).</translation>
    </message>
</context>
<context>
    <name>SmsPage</name>
    <message>
        <source>To %1</source>
        <translation>An %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Von %1</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Nachricht löschen</translation>
    </message>
    <message>
        <source>Delete this message from %1? It cannot be brought back.</source>
        <translation>Diese Nachricht von %1 löschen? Sie lässt sich nicht zurückholen.</translation>
    </message>
    <message>
        <source>Sending to %1…</source>
        <translation>Wird an %1 gesendet…</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Nicht gesendet: %1</translation>
    </message>
    <message>
        <source>Sent.</source>
        <translation>Gesendet.</translation>
    </message>
    <message>
        <source>special characters: 70 per message</source>
        <translation>Sonderzeichen: 70 pro Nachricht</translation>
    </message>
    <message>
        <source>&amp;New message</source>
        <translation>&amp;Neue Nachricht</translation>
    </message>
    <message>
        <source>&amp;Reply</source>
        <translation>Ant&amp;worten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Write a message</source>
        <translation>Nachricht schreiben</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>E&amp;mpfänger:</translation>
    </message>
    <message>
        <source>Number, or a name from the phonebook</source>
        <translation>Nummer oder ein Name aus dem Telefonbuch</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>S&amp;enden</translation>
    </message>
    <message>
        <source>Delete this message to %1? It cannot be brought back.</source>
        <translation>Diese Nachricht an %1 löschen? Sie lässt sich nicht zurückholen.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln Zeichen</numerusform>
            <numerusform>%Ln Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln message(s)</source>
        <translation>
            <numerusform>%Ln Nachricht</numerusform>
            <numerusform>%Ln Nachrichten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>room for %Ln more</source>
        <translation>
            <numerusform>Platz für %Ln weiteres</numerusform>
            <numerusform>Platz für %Ln weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemBackend</name>
    <message>
        <source>Mobile broadband modem</source>
        <translation>Modem für mobiles Breitband</translation>
    </message>
    <message>
        <source>No modem</source>
        <translation>Kein Modem</translation>
    </message>
    <message>
        <source>The system&apos;s network services do not answer: NetworkManager and ModemManager must be running to use a modem.</source>
        <translation>Die Netzwerkdienste des Systems antworten nicht: NetworkManager und ModemManager müssen laufen, damit ein Modem genutzt werden kann.</translation>
    </message>
    <message>
        <source>No modem found. Plug in the modem and wait until the system has set it up.</source>
        <translation>Kein Modem gefunden. Stecken Sie das Modem ein und warten Sie, bis das System es eingerichtet hat.</translation>
    </message>
    <message>
        <source>Mobile broadband is switched off.</source>
        <translation>Mobiles Breitband ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>The modem could not be prepared for the connection.</source>
        <translation>Das Modem konnte nicht für die Verbindung vorbereitet werden.</translation>
    </message>
    <message>
        <source>The network gave no IP address.</source>
        <translation>Das Netz hat keine IP-Adresse vergeben.</translation>
    </message>
    <message>
        <source>The PPP session with the network failed.</source>
        <translation>Die PPP-Sitzung mit dem Netz ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The modem is busy.</source>
        <translation>Das Modem ist belegt.</translation>
    </message>
    <message>
        <source>The network did not answer the modem.</source>
        <translation>Das Netz hat dem Modem nicht geantwortet.</translation>
    </message>
    <message>
        <source>The network took too long to answer the modem.</source>
        <translation>Das Netz hat dem Modem zu spät geantwortet.</translation>
    </message>
    <message>
        <source>The modem could not dial the network.</source>
        <translation>Das Modem konnte das Netz nicht anwählen.</translation>
    </message>
    <message>
        <source>The modem could not be started.</source>
        <translation>Das Modem konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The network refused the access point name (APN).</source>
        <translation>Das Netz hat den Zugangspunkt (APN) abgelehnt.</translation>
    </message>
    <message>
        <source>The modem is not searching for a network.</source>
        <translation>Das Modem sucht kein Netz.</translation>
    </message>
    <message>
        <source>The network refused the registration.</source>
        <translation>Das Netz hat die Anmeldung abgelehnt.</translation>
    </message>
    <message>
        <source>The registration with the network took too long.</source>
        <translation>Die Anmeldung beim Netz hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>The registration with the network failed.</source>
        <translation>Die Anmeldung beim Netz ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The SIM card&apos;s PIN check failed.</source>
        <translation>Die PIN-Prüfung der SIM-Karte ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The modem was removed.</source>
        <translation>Das Modem wurde entfernt.</translation>
    </message>
    <message>
        <source>The modem was not found.</source>
        <translation>Das Modem wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The SIM card needs its PIN.</source>
        <translation>Die SIM-Karte braucht ihre PIN.</translation>
    </message>
    <message>
        <source>The SIM card is not the right one for this connection.</source>
        <translation>Die SIM-Karte passt nicht zu dieser Verbindung.</translation>
    </message>
    <message>
        <source>The modem failed.</source>
        <translation>Das Modem ist ausgefallen.</translation>
    </message>
    <message>
        <source>The PIN is wrong.</source>
        <translation>Die PIN ist falsch.</translation>
    </message>
    <message>
        <source>The connection failed (reason %1).</source>
        <translation>Die Verbindung ist fehlgeschlagen (Grund %1).</translation>
    </message>
    <message>
        <source>NetworkManager stopped; the connection is down.</source>
        <translation>NetworkManager wurde beendet; die Verbindung ist getrennt.</translation>
    </message>
    <message>
        <source>ModemManager stopped; the connection is down.</source>
        <translation>ModemManager wurde beendet; die Verbindung ist getrennt.</translation>
    </message>
    <message>
        <source>The modem was removed; the connection is down.</source>
        <translation>Das Modem wurde entfernt; die Verbindung ist getrennt.</translation>
    </message>
    <message>
        <source>No access point name (APN) is set. Enter the one your operator gives.</source>
        <translation>Es ist kein Zugangspunkt (APN) eingestellt. Geben Sie den Ihres Netzbetreibers ein.</translation>
    </message>
    <message>
        <source>Mobile broadband</source>
        <translation>Mobiles Breitband</translation>
    </message>
    <message>
        <source>The PIN was wrong too often.</source>
        <translation>Die PIN war zu oft falsch.</translation>
    </message>
    <message numerus="yes">
        <source>The code is wrong; %n tries left.</source>
        <translation>
            <numerusform>Der Code ist falsch; noch %n Versuch.</numerusform>
            <numerusform>Der Code ist falsch; noch %n Versuche.</numerusform>
        </translation>
    </message>
    <message>
        <source>The connection&apos;s password is missing: enter it in the profile on the settings page.</source>
        <translation>Das Passwort der Verbindung fehlt: Geben Sie es im Profil in den Einstellungen ein.</translation>
    </message>
    <message>
        <source>The SIM card asks for its PIN2, which this program cannot send. Unlock the SIM card in a phone, then connect again.</source>
        <translation>Die SIM-Karte verlangt ihre PIN2, die dieses Programm nicht senden kann. Entsperren Sie die SIM-Karte in einem Telefon und verbinden Sie dann erneut.</translation>
    </message>
    <message>
        <source>The SIM card&apos;s PIN2 is blocked and asks for its PUK2. Unlock the SIM card in a phone, then connect again.</source>
        <translation>Die PIN2 der SIM-Karte ist gesperrt, sie verlangt ihre PUK2. Entsperren Sie die SIM-Karte in einem Telefon und verbinden Sie dann erneut.</translation>
    </message>
    <message>
        <source>The modem is locked to another service provider. Ask the provider who sold it for the unlock code.</source>
        <translation>Das Modem ist an einen anderen Dienstanbieter gebunden. Fragen Sie den Anbieter, der es verkauft hat, nach dem Entsperrcode.</translation>
    </message>
    <message>
        <source>The modem is locked to another mobile network. Ask the provider who sold it for the unlock code.</source>
        <translation>Das Modem ist an ein anderes Mobilfunknetz gebunden. Fragen Sie den Anbieter, der es verkauft hat, nach dem Entsperrcode.</translation>
    </message>
    <message>
        <source>The modem is locked to another SIM card. Insert that SIM card, or ask the provider who sold the modem for the unlock code.</source>
        <translation>Das Modem ist an eine andere SIM-Karte gebunden. Setzen Sie diese SIM-Karte ein oder fragen Sie den Anbieter, der das Modem verkauft hat, nach dem Entsperrcode.</translation>
    </message>
    <message>
        <source>The modem is locked to a company&apos;s SIM cards. Ask the company for the unlock code.</source>
        <translation>Das Modem ist an die SIM-Karten eines Unternehmens gebunden. Fragen Sie das Unternehmen nach dem Entsperrcode.</translation>
    </message>
</context>
<context>
    <name>SystemBus</name>
    <message>
        <source>NetworkManager did not answer in time.</source>
        <translation>NetworkManager hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The modem did not answer in time.</source>
        <translation>Das Modem hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>NetworkManager is not running.</source>
        <translation>NetworkManager läuft nicht.</translation>
    </message>
    <message>
        <source>ModemManager is not running.</source>
        <translation>ModemManager läuft nicht.</translation>
    </message>
    <message>
        <source>The system&apos;s policy does not allow you to change network connections.</source>
        <translation>Die Richtlinien des Systems erlauben Ihnen nicht, Netzwerkverbindungen zu ändern.</translation>
    </message>
    <message>
        <source>The system&apos;s policy does not allow you to use the modem.</source>
        <translation>Die Richtlinien des Systems erlauben Ihnen nicht, das Modem zu benutzen.</translation>
    </message>
    <message>
        <source>NetworkManager does not offer this.</source>
        <translation>NetworkManager bietet das nicht an.</translation>
    </message>
    <message>
        <source>The modem does not offer this.</source>
        <translation>Das Modem bietet das nicht an.</translation>
    </message>
    <message>
        <source>The modem is not ready: it is still starting, or mobile broadband is switched off.</source>
        <translation>Das Modem ist nicht bereit: Es startet noch, oder mobiles Breitband ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>The code is wrong.</source>
        <translation>Der Code ist falsch.</translation>
    </message>
    <message>
        <source>The SIM card is blocked and needs its PUK.</source>
        <translation>Die SIM-Karte ist gesperrt und braucht ihre PUK.</translation>
    </message>
    <message>
        <source>There is no SIM card in the modem.</source>
        <translation>Im Modem steckt keine SIM-Karte.</translation>
    </message>
    <message>
        <source>NetworkManager gave an answer that cannot be read.</source>
        <translation>NetworkManager hat eine Antwort gegeben, die sich nicht lesen lässt.</translation>
    </message>
    <message>
        <source>ModemManager gave an answer that cannot be read.</source>
        <translation>ModemManager hat eine Antwort gegeben, die sich nicht lesen lässt.</translation>
    </message>
    <message>
        <source>NetworkManager refused: %1</source>
        <translation>NetworkManager hat abgelehnt: %1</translation>
    </message>
    <message>
        <source>The modem refused: %1</source>
        <translation>Das Modem hat abgelehnt: %1</translation>
    </message>
    <message>
        <source>The profile needs a name.</source>
        <translation>Das Profil braucht einen Namen.</translation>
    </message>
    <message>
        <source>The APN may contain only letters, digits, dots, hyphens and underscores, at most 64 of them.</source>
        <translation>Der APN darf nur Buchstaben, Ziffern, Punkte, Bindestriche und Unterstriche enthalten, höchstens 64.</translation>
    </message>
    <message>
        <source>The user name must not be empty.</source>
        <translation>Der Benutzername darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>Das Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>NetworkManager does not know the way the password is to be kept.</source>
        <translation>NetworkManager kennt die Art nicht, wie das Passwort aufbewahrt werden soll.</translation>
    </message>
    <message>
        <source>The number to dial must not be empty.</source>
        <translation>Die zu wählende Nummer darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The modem that the profile is bound to is not valid.</source>
        <translation>Das Modem, an das das Profil gebunden ist, ist ungültig.</translation>
    </message>
    <message>
        <source>The SIM card that the profile is bound to is not valid.</source>
        <translation>Die SIM-Karte, an die das Profil gebunden ist, ist ungültig.</translation>
    </message>
    <message>
        <source>The SIM operator that the profile is bound to is not valid: its code has 5 or 6 digits.</source>
        <translation>Der SIM-Betreiber, an den das Profil gebunden ist, ist ungültig: Sein Code hat 5 oder 6 Ziffern.</translation>
    </message>
</context>
<context>
    <name>SystemMessaging</name>
    <message>
        <source>There is no modem to send the message with.</source>
        <translation>Es ist kein Modem da, um die Nachricht zu senden.</translation>
    </message>
    <message>
        <source>The modem went away before the message was sent.</source>
        <translation>Das Modem wurde entfernt, bevor die Nachricht gesendet war.</translation>
    </message>
    <message>
        <source>The message could not be deleted: %1</source>
        <translation>Die Nachricht konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>The messages on the modem could not be read: %1</source>
        <translation>Die Nachrichten auf dem Modem konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Some messages on the modem could not be read: %1</source>
        <translation>Einige Nachrichten auf dem Modem konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The system&apos;s policy does not allow you to use the modem&apos;s messages.</source>
        <translation>Die Richtlinien des Systems erlauben Ihnen nicht, die Nachrichten des Modems zu verwenden.</translation>
    </message>
    <message>
        <source>The modem is not ready for messages: it is still starting, or mobile broadband is switched off.</source>
        <translation>Das Modem ist noch nicht für Nachrichten bereit: Es startet noch, oder mobiles Breitband ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>The modem service (ModemManager) is not running: messages appear once it runs and has found the modem.</source>
        <translation>Der Modemdienst (ModemManager) läuft nicht: Nachrichten erscheinen, sobald er läuft und das Modem gefunden hat.</translation>
    </message>
</context>
<context>
    <name>SystemModem</name>
    <message>
        <source>The modem cannot use its SIM card. Check that it is inserted properly.</source>
        <translation>Das Modem kann seine SIM-Karte nicht verwenden. Prüfen Sie, ob sie richtig eingesetzt ist.</translation>
    </message>
    <message>
        <source>The modem failed.</source>
        <translation>Das Modem ist ausgefallen.</translation>
    </message>
</context>
<context>
    <name>SystemNetworks</name>
    <message>
        <source>The modem went away during the scan.</source>
        <translation>Das Modem ist während der Suche verschwunden.</translation>
    </message>
    <message>
        <source>The modem went away during the registration.</source>
        <translation>Das Modem ist während der Anmeldung verschwunden.</translation>
    </message>
    <message>
        <source>No modem found.</source>
        <translation>Kein Modem gefunden.</translation>
    </message>
    <message>
        <source>The system&apos;s policy does not allow you to choose the network.</source>
        <translation>Die Richtlinien des Systems erlauben Ihnen nicht, das Netz zu wählen.</translation>
    </message>
    <message>
        <source>The network refused: %1</source>
        <translation>Das Netz hat abgelehnt: %1</translation>
    </message>
    <message>
        <source>The SIM card is locked: unlock it to choose the network.</source>
        <translation>Die SIM-Karte ist gesperrt: Entsperren Sie sie, um das Netz zu wählen.</translation>
    </message>
    <message>
        <source>This modem cannot choose a network.</source>
        <translation>Dieses Modem kann kein Netz wählen.</translation>
    </message>
</context>
<context>
    <name>SystemProfiles</name>
    <message>
        <source>The profile “%1” no longer exists.</source>
        <translation>Das Profil „%1“ gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>The system&apos;s policy does not allow you to change connection profiles.</source>
        <translation>Die Richtlinien des Systems erlauben Ihnen nicht, Verbindungsprofile zu ändern.</translation>
    </message>
</context>
<context>
    <name>SystemSimPin</name>
    <message>
        <source>The PIN was wrong too often. The SIM card is blocked; enter its PUK.</source>
        <translation>Die PIN war zu oft falsch. Die SIM-Karte ist gesperrt; geben Sie ihre PUK ein.</translation>
    </message>
    <message>
        <source>The PUK is wrong.</source>
        <translation>Die PUK ist falsch.</translation>
    </message>
    <message>
        <source>The PIN is wrong.</source>
        <translation>Die PIN ist falsch.</translation>
    </message>
    <message numerus="yes">
        <source>The PUK is wrong; %n tries left.</source>
        <translation>
            <numerusform>Die PUK ist falsch; noch %n Versuch.</numerusform>
            <numerusform>Die PUK ist falsch; noch %n Versuche.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PIN is wrong; %n tries left.</source>
        <translation>
            <numerusform>Die PIN ist falsch; noch %n Versuch.</numerusform>
            <numerusform>Die PIN ist falsch; noch %n Versuche.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemUssd</name>
    <message>
        <source>A USSD session is already open; end it first.</source>
        <translation>Es ist bereits eine USSD-Sitzung offen; beenden Sie sie zuerst.</translation>
    </message>
    <message>
        <source>The network is not waiting for an answer.</source>
        <translation>Das Netz erwartet keine Antwort.</translation>
    </message>
    <message>
        <source>The network did not answer in time.</source>
        <translation>Das Netz hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The system&apos;s policy does not allow you to send codes to the network.</source>
        <translation>Die Richtlinien des Systems erlauben Ihnen nicht, Codes an das Netz zu senden.</translation>
    </message>
    <message>
        <source>The modem is not ready: it has to be registered with the network.</source>
        <translation>Das Modem ist nicht bereit: Es muss im Netz angemeldet sein.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>DialHarbor</source>
        <translation>DialHarbor</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>&amp;Hide DialHarbor</source>
        <translation>DialHarbor &amp;ausblenden</translation>
    </message>
    <message>
        <source>&amp;Show DialHarbor</source>
        <translation>DialHarbor &amp;anzeigen</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Messages (%n unread)</source>
        <translation>
            <numerusform>&amp;Nachrichten (%n ungelesen)</numerusform>
            <numerusform>&amp;Nachrichten (%n ungelesen)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>&amp;Nachrichten</translation>
    </message>
    <message>
        <source>DialHarbor keeps running in the tray. Choose Quit in its menu to end it.</source>
        <translation>DialHarbor läuft im Systemabschnitt der Kontrollleiste weiter. Wählen Sie dort im Menü „Beenden“, um es zu beenden.</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>SIM Card Blocked</source>
        <translation>SIM-Karte gesperrt</translation>
    </message>
    <message>
        <source>SIM Card PIN</source>
        <translation>PIN der SIM-Karte</translation>
    </message>
    <message>
        <source>The SIM card is blocked. Enter its PUK, which came with the card, and choose a new PIN.</source>
        <translation>Die SIM-Karte ist gesperrt. Geben Sie ihre PUK ein, die Sie mit der Karte erhalten haben, und wählen Sie eine neue PIN.</translation>
    </message>
    <message>
        <source>The SIM card is locked. Enter its PIN to connect.</source>
        <translation>Die SIM-Karte ist gesperrt. Geben Sie ihre PIN ein, um zu verbinden.</translation>
    </message>
    <message>
        <source>The code was wrong.</source>
        <translation>Der Code war falsch.</translation>
    </message>
    <message numerus="yes">
        <source>%n tries left.</source>
        <translation>
            <numerusform>Noch %n Versuch.</numerusform>
            <numerusform>Noch %n Versuche.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;PUK:</source>
        <translation>&amp;PUK:</translation>
    </message>
    <message>
        <source>&amp;PIN:</source>
        <translation>&amp;PIN:</translation>
    </message>
    <message>
        <source>&amp;New PIN:</source>
        <translation>&amp;Neue PIN:</translation>
    </message>
    <message>
        <source>&amp;Repeat new PIN:</source>
        <translation>Neue PIN &amp;wiederholen:</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for a newer version.</source>
        <translation>Die Suche nach einer neueren Version ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The running version &quot;%1&quot; is not a version number.</source>
        <translation>Die laufende Version „%1“ ist keine Versionsnummer.</translation>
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
    <message>
        <source>Updates come with your system&apos;s packages.</source>
        <translation>Updates kommen mit den Paketen Ihres Systems.</translation>
    </message>
    <message>
        <source>Your system&apos;s software updater installs new versions of this program.</source>
        <translation>Die Softwareaktualisierung Ihres Systems installiert neue Versionen dieses Programms.</translation>
    </message>
    <message>
        <source>The update server did not answer in time. Try again later.</source>
        <translation>Der Update-Server hat nicht rechtzeitig geantwortet. Versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>The update server sent far more than a list of releases.</source>
        <translation>Der Update-Server hat weit mehr als eine Liste von Versionen gesendet.</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1). Try again later.</source>
        <translation>Der Update-Server hat mit einem Fehler geantwortet (HTTP %1). Versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>The update server&apos;s identity could not be verified.</source>
        <translation>Die Identität des Update-Servers konnte nicht überprüft werden.</translation>
    </message>
    <message>
        <source>The update server sent the check elsewhere, where it cannot follow.</source>
        <translation>Der Update-Server hat die Anfrage an eine Adresse weitergeleitet, der die Suche nicht folgen kann.</translation>
    </message>
    <message>
        <source>The update server cannot be reached. Check your internet connection.</source>
        <translation>Der Update-Server ist nicht erreichbar. Prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>The update server&apos;s list of releases cannot be read. %1</source>
        <translation>Die Liste der Versionen des Update-Servers kann nicht gelesen werden. %1</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Version %1 ist verfügbar.</translation>
    </message>
</context>
<context>
    <name>UpdateCheckDialog</name>
    <message>
        <source>&amp;Open the download page</source>
        <translation>Download-Seite ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Checking for a newer version…</source>
        <translation>Suche nach einer neueren Version…</translation>
    </message>
    <message>
        <source>Download page: %1</source>
        <translation>Download-Seite: %1</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>The update settings cannot be saved in %1.</source>
        <translation>Die Update-Einstellungen können nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>UpdateSettingsDialog</name>
    <message>
        <source>Check for a new version automatically</source>
        <translation>Automatisch nach einer neuen Version suchen</translation>
    </message>
    <message>
        <source>Update settings</source>
        <translation>Update-Einstellungen</translation>
    </message>
    <message>
        <source>Interval in days:</source>
        <translation>Abstand in Tagen:</translation>
    </message>
</context>
<context>
    <name>UpdateSource</name>
    <message>
        <source>The address of the list of releases is not an http or https address: %1</source>
        <translation>Die Adresse der Liste der Versionen ist keine http- oder https-Adresse: %1</translation>
    </message>
    <message>
        <source>Updates of this program come with your system&apos;s packages; your system&apos;s software updater installs them.</source>
        <translation>Updates dieses Programms kommen mit den Paketen Ihres Systems; die Softwareaktualisierung Ihres Systems installiert sie.</translation>
    </message>
    <message>
        <source>New versions are looked for in your provider&apos;s list of releases.</source>
        <translation>Neue Versionen werden in der Versionsliste Ihres Anbieters gesucht.</translation>
    </message>
</context>
<context>
    <name>UsageAllowance</name>
    <message>
        <source>The data allowance of %1 for this period is used up; the connection was ended.</source>
        <translation>Das Datenvolumen von %1 für diesen Zeitraum ist aufgebraucht; die Verbindung wurde beendet.</translation>
    </message>
    <message>
        <source>The data allowance of %1 for this period is used up.</source>
        <translation>Das Datenvolumen von %1 für diesen Zeitraum ist aufgebraucht.</translation>
    </message>
    <message>
        <source>The data allowance of %1 for this period is used up, and a connection would be ended at once. Raise the allowance, or let the connection go on past it, on the charge page.</source>
        <translation>Das Datenvolumen von %1 für diesen Zeitraum ist aufgebraucht, und eine Verbindung würde sofort wieder getrennt. Erhöhen Sie das Datenvolumen oder lassen Sie die Verbindung darüber hinaus bestehen – beides auf der Seite „Aufladen“.</translation>
    </message>
    <message>
        <source>%1 % of the data allowance of %2 for this period is used.</source>
        <translation>%1 % des Datenvolumens von %2 für diesen Zeitraum sind verbraucht.</translation>
    </message>
</context>
<context>
    <name>UsageChart</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>The day and the month&apos;s short name under the data-used chart&apos;s bars, a QDate format (d: day, MMM: short month name).</extracomment>
        <translation>d. MMM</translation>
    </message>
</context>
<context>
    <name>UsagePanel</name>
    <message>
        <source>%1 (%2 received, %3 sent)</source>
        <translation>%1 (%2 empfangen, %3 gesendet)</translation>
    </message>
    <message>
        <source>The data used cannot be recorded: %1</source>
        <translation>Die genutzten Daten können nicht aufgezeichnet werden: %1</translation>
    </message>
    <message>
        <source>Period %1 to %2:</source>
        <translation>Zeitraum %1 bis %2:</translation>
    </message>
    <message>
        <source>The demo modem&apos;s traffic, counted apart from a real modem&apos;s.</source>
        <translation>Der Datenverkehr des Demo-Modems, getrennt von dem eines echten Modems gezählt.</translation>
    </message>
    <message>
        <source>%1 % of this period&apos;s allowance is used.</source>
        <translation>%1 % des Datenvolumens dieses Zeitraums sind verbraucht.</translation>
    </message>
    <message>
        <source>The records could not be written to %1: %2</source>
        <translation>Die Aufzeichnungen konnten nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Writing the records to %1…</source>
        <translation>Die Aufzeichnungen werden nach %1 geschrieben…</translation>
    </message>
    <message>
        <source>The records were written to %1.</source>
        <translation>Die Aufzeichnungen wurden nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>Data used</source>
        <translation>Genutzte Daten</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Heute:</translation>
    </message>
    <message>
        <source>This period:</source>
        <translation>Dieser Zeitraum:</translation>
    </message>
    <message>
        <source>F&amp;rom – to:</source>
        <translation>V&amp;on – bis:</translation>
    </message>
    <message>
        <source>The last 30 days:</source>
        <translation>Die letzten 30 Tage:</translation>
    </message>
    <message>
        <source>Data used per day over the last 30 days</source>
        <translation>Genutzte Daten pro Tag in den letzten 30 Tagen</translation>
    </message>
    <message>
        <source>&amp;Allowance per period:</source>
        <translation>Datenvolumen &amp;pro Zeitraum:</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Period &amp;starts on day:</source>
        <translation>Zeitraum &amp;beginnt am Tag:</translation>
    </message>
    <message>
        <source>&amp;Disconnect when the allowance is used up</source>
        <translation>Verbindung &amp;trennen, wenn das Datenvolumen aufgebraucht ist</translation>
    </message>
    <message>
        <source>&amp;Export as CSV…</source>
        <translation>Als CSV &amp;exportieren…</translation>
    </message>
    <message>
        <source>The allowance cannot be saved in your settings.</source>
        <translation>Das Datenvolumen kann nicht in Ihren Einstellungen gespeichert werden.</translation>
    </message>
    <message>
        <source>Export the data used</source>
        <translation>Genutzte Daten exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>UssdSession</name>
    <message>
        <source>The network refused the code.</source>
        <translation>Das Netz hat den Code abgelehnt.</translation>
    </message>
    <message>
        <source>The modem cannot send codes to the network.</source>
        <translation>Das Modem kann keine Codes an das Netz senden.</translation>
    </message>
</context>
<context>
    <name>VCard</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Die Datei ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>Line %1 should begin a vCard (BEGIN:VCARD).</source>
        <translation>Zeile %1 müsste eine vCard beginnen (BEGIN:VCARD).</translation>
    </message>
    <message>
        <source>Line %1 is not a vCard property.</source>
        <translation>Zeile %1 ist keine vCard-Eigenschaft.</translation>
    </message>
    <message>
        <source>Line %1 ends something other than a vCard.</source>
        <translation>Zeile %1 beendet etwas anderes als eine vCard.</translation>
    </message>
    <message>
        <source>Line %1 begins a vCard inside the one that begins on line %2.</source>
        <translation>Zeile %1 beginnt eine vCard innerhalb der, die in Zeile %2 beginnt.</translation>
    </message>
    <message>
        <source>The file ends inside the vCard that begins on line %1.</source>
        <translation>Die Datei endet innerhalb der vCard, die in Zeile %1 beginnt.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>die Nummer</translation>
    </message>
    <message>
        <source>note</source>
        <translation>die Notiz</translation>
    </message>
    <message>
        <source>e-mail address</source>
        <translation>die E-Mail-Adresse</translation>
    </message>
    <message>
        <source>name</source>
        <translation>der Name</translation>
    </message>
    <message>
        <source>The vCard on line %1 is left out: it gives no version.</source>
        <translation>Die vCard in Zeile %1 wird ausgelassen: Sie nennt keine Version.</translation>
    </message>
    <message>
        <source>The vCard on line %1 is left out: it is of version %2; versions 2.1, 3.0 and 4.0 can be read.</source>
        <translation>Die vCard in Zeile %1 wird ausgelassen: Sie hat die Version %2; lesbar sind die Versionen 2.1, 3.0 und 4.0.</translation>
    </message>
    <message>
        <source>Line %1: the %2 is in an encoding that cannot be read (%3) and is left out.</source>
        <translation>Zeile %1: %2 hat eine Kodierung, die sich nicht lesen lässt (%3), und wird ausgelassen.</translation>
    </message>
    <message>
        <source>Line %1: the %2 is not %3 text and is left out.</source>
        <translation>Zeile %1: %2 ist kein Text in %3 und wird ausgelassen.</translation>
    </message>
    <message>
        <source>The vCard on line %1 is left out: its %2 is longer than %3 characters.</source>
        <translation>Die vCard in Zeile %1 wird ausgelassen: %2 ist länger als %3 Zeichen.</translation>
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
