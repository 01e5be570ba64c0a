<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AddrBookUIPlugin</name>
    <message>
        <source>IDS_PLUGIN_NAME</source>
        <extracomment>Name of the address book module</extracomment>
        <translation>Phonebook</translation>
    </message>
</context>
<context>
    <name>ConnectionStatusLabel</name>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Connected for %1, %2 received, %3 sent</source>
        <translation>Connected for %1, %2 received, %3 sent</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Disconnecting…</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>&lt;p&gt;Press %1 on the main panel to dial up through the modem. While the connection is set up the status bar reads &lt;i&gt;Connecting&lt;/i&gt;; once it is up, the button reads %2 and the status bar shows how long you have been online and how much data was received and sent.&lt;/p&gt;&lt;p&gt;Press %2 to end the connection.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Press %1 on the main panel to dial up through the modem. While the connection is set up the status bar reads &lt;i&gt;Connecting&lt;/i&gt;; once it is up, the button reads %2 and the status bar shows how long you have been online and how much data was received and sent.&lt;/p&gt;&lt;p&gt;Press %2 to end the connection.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens the text messages: read the messages that the modem received, write new ones and send them.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 opens the text messages: read the messages that the modem received, write new ones and send them.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens the contacts on the SIM card and on this computer. The main panel makes room for it; choose &lt;i&gt;Home&lt;/i&gt; in the toolbar to come back to the panel.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 opens the contacts on the SIM card and on this computer. The main panel makes room for it; choose &lt;i&gt;Home&lt;/i&gt; in the toolbar to come back to the panel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens the operator&apos;s pages for topping up the prepaid credit and checking the balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 opens the operator&apos;s pages for topping up the prepaid credit and checking the balance.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens the connection settings: the access point, user name and password, the network and the PIN of the SIM card.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 opens the connection settings: the access point, user name and password, the network and the PIN of the SIM card.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens a menu beside the button:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;%2 opens this window.&lt;/li&gt;&lt;li&gt;%3 and %4 open the operator&apos;s web pages in your browser.&lt;/li&gt;&lt;li&gt;%5 asks whether a newer version of the program is available.&lt;/li&gt;&lt;li&gt;%6 sets whether and how often that is checked on its own.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;%1 opens a menu beside the button:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;%2 opens this window.&lt;/li&gt;&lt;li&gt;%3 and %4 open the operator&apos;s web pages in your browser.&lt;/li&gt;&lt;li&gt;%5 asks whether a newer version of the program is available.&lt;/li&gt;&lt;li&gt;%6 sets whether and how often that is checked on its own.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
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
        <translation>The screenshot %1 could not be written.</translation>
    </message>
    <message>
        <source>There is no module named “%1”.</source>
        <translation>There is no module named “%1”.</translation>
    </message>
    <message>
        <source>The main panel %1 could not set itself up.</source>
        <translation>The main panel %1 could not set itself up.</translation>
    </message>
    <message>
        <source>The main panel %1 has no window to show.</source>
        <translation>The main panel %1 has no window to show.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved in %1.</source>
        <translation>Your settings cannot be saved in %1.</translation>
    </message>
</context>
<context>
    <name>HostOptions</name>
    <message>
        <source>A connection manager for 3G modems.</source>
        <translation>A connection manager for 3G modems.</translation>
    </message>
    <message>
        <source>Load the plugins from &lt;dir&gt;/plugins instead of the installed ones.</source>
        <translation>Load the plugins from &lt;dir&gt;/plugins instead of the installed ones.</translation>
    </message>
    <message>
        <source>Start in &lt;language&gt;: %1.</source>
        <translation>Start in &lt;language&gt;: %1.</translation>
    </message>
    <message>
        <source>Render the window into the PNG &lt;file&gt; and exit, without a display.</source>
        <translation>Render the window into the PNG &lt;file&gt; and exit, without a display.</translation>
    </message>
    <message>
        <source>Start with the connection up.</source>
        <translation>Start with the connection up.</translation>
    </message>
    <message>
        <source>Let the simulated modem take &lt;ms&gt; milliseconds per connection step.</source>
        <translation>Let the simulated modem take &lt;ms&gt; milliseconds per connection step.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>Unknown language “%1”; choose one of en, de, fr.</source>
        <translation>Unknown language “%1”; choose one of en, de, fr.</translation>
    </message>
    <message>
        <source>The size must look like 800x600, not “%1”.</source>
        <translation>The size must look like 800x600, not “%1”.</translation>
    </message>
    <message>
        <source>The step interval must be a number of milliseconds, not “%1”.</source>
        <translation>The step interval must be a number of milliseconds, not “%1”.</translation>
    </message>
    <message>
        <source>Open the window at &lt;size&gt; pixels, written as 800x600.</source>
        <translation>Open the window at &lt;size&gt; pixels, written as 800x600.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Show this help with the options of Qt that the host accepts, and exit.</source>
        <translation>Show this help with the options of Qt that the host accepts, and exit.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>The screenshot needs the name of a file to write.</source>
        <translation>The screenshot needs the name of a file to write.</translation>
    </message>
    <message>
        <source>Qt&apos;s own option, see the Qt documentation.</source>
        <translation>Qt&apos;s own option, see the Qt documentation.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>There is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); --screenshot &lt;file&gt; renders the window without one.</source>
        <translation>There is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); --screenshot &lt;file&gt; renders the window without one.</translation>
    </message>
</context>
<context>
    <name>LanguageChangePlugin</name>
    <message>
        <source>IDS_MENU_HELPTOPICS</source>
        <extracomment>Help menu entry that opens the help window</extracomment>
        <translation>Help Topics</translation>
    </message>
    <message>
        <source>IDS_MENU_3GHOMESITE</source>
        <extracomment>Help menu entry that opens the operator&apos;s 3G home page</extracomment>
        <translation>3G Home Page</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINESALESOFFICE</source>
        <extracomment>Help menu entry that opens the operator&apos;s online shop</extracomment>
        <translation>Online Sales Office</translation>
    </message>
    <message>
        <source>IDS_TREE_CHECKNOW</source>
        <extracomment>Help menu entry that looks for a newer version now</extracomment>
        <translation>Check Now</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINEUPDATE</source>
        <extracomment>Help menu entry that looks for a newer version (older menus)</extracomment>
        <translation>Online Update</translation>
    </message>
    <message>
        <source>IDS_TREE_SETTINGS</source>
        <extracomment>Help menu entry that opens the settings of the update check</extracomment>
        <translation>Update Settings</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Unknown language “%1”.</source>
        <translation>Unknown language “%1”.</translation>
    </message>
    <message>
        <source>The translation %1 cannot be read.</source>
        <translation>The translation %1 cannot be read.</translation>
    </message>
    <message>
        <source>The translation %1 is missing.</source>
        <translation>The translation %1 is missing.</translation>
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
        <translation>Main toolbar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Back to the main panel</source>
        <translation>Back to the main panel</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>&amp;About DialHarbor</source>
        <translation>&amp;About DialHarbor</translation>
    </message>
    <message>
        <source>About DialHarbor</source>
        <translation>About DialHarbor</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;DialHarbor&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;A connection manager for 3G modems, built around its main panel plugin.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;DialHarbor&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;A connection manager for 3G modems, built around its main panel plugin.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ModuleCatalog</name>
    <message>
        <source>Text messages sent and received through the modem: the inbox, the sent messages and the drafts, and a form to write a new message.</source>
        <translation>Text messages sent and received through the modem: the inbox, the sent messages and the drafts, and a form to write a new message.</translation>
    </message>
    <message>
        <source>The contacts stored on the SIM card and on this computer, to pick a recipient for a message or to copy contacts between the two.</source>
        <translation>The contacts stored on the SIM card and on this computer, to pick a recipient for a message or to copy contacts between the two.</translation>
    </message>
    <message>
        <source>The operator&apos;s pages for topping up the prepaid credit and for checking the balance and the tariff.</source>
        <translation>The operator&apos;s pages for topping up the prepaid credit and for checking the balance and the tariff.</translation>
    </message>
    <message>
        <source>The connection profiles with access point, user name and password, the choice of network and the PIN of the SIM card.</source>
        <translation>The connection profiles with access point, user name and password, the choice of network and the PIN of the SIM card.</translation>
    </message>
</context>
<context>
    <name>PanelPlugin</name>
    <message>
        <source>The main panel %1 could not be loaded: %2</source>
        <translation>The main panel %1 could not be loaded: %2</translation>
    </message>
    <message>
        <source>%1 is not the main panel: it lacks the interface %2.</source>
        <translation>%1 is not the main panel: it lacks the interface %2.</translation>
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
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>Could not check for a newer version.</source>
        <translation>Could not check for a newer version.</translation>
    </message>
    <message>
        <source>The running version &quot;%1&quot; is not a version number.</source>
        <translation>The running version &quot;%1&quot; is not a version number.</translation>
    </message>
    <message>
        <source>A newer version is available: %1.</source>
        <translation>A newer version is available: %1.</translation>
    </message>
    <message>
        <source>You are running version %1.</source>
        <translation>You are running version %1.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Your version is up to date.</translation>
    </message>
    <message>
        <source>You are running version %1; the latest release is %2.</source>
        <translation>You are running version %1; the latest release is %2.</translation>
    </message>
</context>
<context>
    <name>UpdateSettingsDialog</name>
    <message>
        <source>Check for a new version automatically</source>
        <translation>Check for a new version automatically</translation>
    </message>
    <message>
        <source>Update Settings</source>
        <translation>Update Settings</translation>
    </message>
    <message>
        <source>Interval in days:</source>
        <translation>Interval in days:</translation>
    </message>
    <message>
        <source>The update settings cannot be saved in %1.</source>
        <translation>The update settings cannot be saved in %1.</translation>
    </message>
</context>
<context>
    <name>VersionFile</name>
    <message>
        <source>The version file %1 does not exist.</source>
        <translation>The version file %1 does not exist.</translation>
    </message>
    <message>
        <source>The version file %1 cannot be read: %2</source>
        <translation>The version file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>The version file %1 is too large.</source>
        <translation>The version file %1 is too large.</translation>
    </message>
    <message>
        <source>The version file %1 is garbled at line %2.</source>
        <translation>The version file %1 is garbled at line %2.</translation>
    </message>
    <message>
        <source>The version file %1 names no version.</source>
        <translation>The version file %1 names no version.</translation>
    </message>
</context>
<context>
    <name>WebKitPlugin</name>
    <message>
        <source>IDS_PLUGIN_NAME</source>
        <extracomment>Name of the module with the operator&apos;s top-up and tariff pages</extracomment>
        <translation>Charge</translation>
    </message>
</context>
<context>
    <name>ZelnorMainPanelPlugin</name>
    <message>
        <source>IDS_MODULE_NAME_CONNECT</source>
        <extracomment>Caption of the panel&apos;s connect button while there is no connection</extracomment>
        <translation>Connect</translation>
    </message>
    <message>
        <source>IDS_MODULE_NAME_DISCONNECT</source>
        <extracomment>Caption of the panel&apos;s connect button while connected</extracomment>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>IDS_MODULE_NAME_HELP</source>
        <extracomment>Caption of the panel&apos;s help button</extracomment>
        <translation>Help</translation>
    </message>
</context>
</TS>
