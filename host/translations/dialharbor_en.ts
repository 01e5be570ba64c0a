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
    <name>ApnDialog</name>
    <message>
        <source>Access point name</source>
        <translation>Access point name</translation>
    </message>
    <message>
        <source>The access point name (APN) of your operator, for example “internet”. It is in the operator&apos;s documents or on its web site.</source>
        <translation>The access point name (APN) of your operator, for example “internet”. It is in the operator&apos;s documents or on its web site.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>The autostart entry %1 could not be removed.</source>
        <translation>The autostart entry %1 could not be removed.</translation>
    </message>
    <message>
        <source>The autostart entry %1 could not be written.</source>
        <translation>The autostart entry %1 could not be written.</translation>
    </message>
</context>
<context>
    <name>ChargeCustomization</name>
    <message>
        <source>The operator&apos;s customization file gives no balance code (%1).</source>
        <translation>The operator&apos;s customization file gives no balance code (%1).</translation>
    </message>
    <message>
        <source>The balance code “%1” in the customization file is not a USSD code.</source>
        <translation>The balance code “%1” in the customization file is not a USSD code.</translation>
    </message>
    <message>
        <source>The operator&apos;s customization file gives no top-up code (%1).</source>
        <translation>The operator&apos;s customization file gives no top-up code (%1).</translation>
    </message>
    <message>
        <source>The top-up code “%1” in the customization file is not a USSD code with one %2 in it.</source>
        <translation>The top-up code “%1” in the customization file is not a USSD code with one %2 in it.</translation>
    </message>
    <message>
        <source>The operator&apos;s customization file gives no address for this page (%1).</source>
        <translation>The operator&apos;s customization file gives no address for this page (%1).</translation>
    </message>
    <message>
        <source>The address “%1” in the customization file is not a web address.</source>
        <translation>The address “%1” in the customization file is not a web address.</translation>
    </message>
</context>
<context>
    <name>ChargePage</name>
    <message>
        <source>The operator&apos;s pages</source>
        <translation>The operator&apos;s pages</translation>
    </message>
    <message>
        <source>Top-up page</source>
        <translation>Top-up page</translation>
    </message>
    <message>
        <source>Tariffs</source>
        <translation>Tariffs</translation>
    </message>
</context>
<context>
    <name>ConnectionChecks</name>
    <message>
        <source>No modem found</source>
        <translation>No modem found</translation>
    </message>
    <message>
        <source>No modem was found. Plug in the modem and wait until the system has set it up, or try the demo modem: it only pretends to connect, and no data goes through it.</source>
        <translation>No modem was found. Plug in the modem and wait until the system has set it up, or try the demo modem: it only pretends to connect, and no data goes through it.</translation>
    </message>
    <message>
        <source>Use the &amp;demo modem</source>
        <translation>Use the &amp;demo modem</translation>
    </message>
    <message>
        <source>Data allowance used up</source>
        <translation>Data allowance used up</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Roaming</translation>
    </message>
    <message>
        <source>The modem is on another operator&apos;s network than your SIM card&apos;s own. Data may cost much more there; your operator&apos;s tariff says how much.</source>
        <translation>The modem is on another operator&apos;s network than your SIM card&apos;s own. Data may cost much more there; your operator&apos;s tariff says how much.</translation>
    </message>
    <message>
        <source>Connect &amp;anyway</source>
        <translation>Connect &amp;anyway</translation>
    </message>
</context>
<context>
    <name>ConnectionIndicator</name>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Connected, %1</source>
        <translation>Connected, %1</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Disconnecting…</translation>
    </message>
    <message>
        <source>Demo: %1</source>
        <translation>Demo: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ConnectionProfile</name>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>Enter a name for the profile.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>The name is too long: at most %1 characters.</translation>
    </message>
    <message>
        <source>The name contains a control character.</source>
        <translation>The name contains a control character.</translation>
    </message>
    <message>
        <source>Enter the access point name (APN) that your operator gives.</source>
        <translation>Enter the access point name (APN) that your operator gives.</translation>
    </message>
    <message>
        <source>The access point name is too long: at most %1 characters.</source>
        <translation>The access point name is too long: at most %1 characters.</translation>
    </message>
    <message>
        <source>The access point name must not contain spaces.</source>
        <translation>The access point name must not contain spaces.</translation>
    </message>
    <message>
        <source>The parts of the access point name between the dots must not be empty.</source>
        <translation>The parts of the access point name between the dots must not be empty.</translation>
    </message>
    <message>
        <source>The user name is too long: at most %1 characters.</source>
        <translation>The user name is too long: at most %1 characters.</translation>
    </message>
    <message>
        <source>The user name contains a control character.</source>
        <translation>The user name contains a control character.</translation>
    </message>
    <message>
        <source>The password is too long: at most %1 characters.</source>
        <translation>The password is too long: at most %1 characters.</translation>
    </message>
    <message>
        <source>The password contains a control character.</source>
        <translation>The password contains a control character.</translation>
    </message>
    <message>
        <source>The access point name may contain only letters A to Z, digits and the characters . - _, not “%1”.</source>
        <translation>The access point name may contain only letters A to Z, digits and the characters . - _, not “%1”.</translation>
    </message>
    <message>
        <source>&amp;Let the network choose</source>
        <translation>&amp;Let the network choose</translation>
    </message>
    <message>
        <source>The modem takes the access point that the network offers. Not every network and modem can do this.</source>
        <translation>The modem takes the access point that the network offers. Not every network and modem can do this.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatusLabel</name>
    <message>
        <source>Connected for %1, %2 received, %3 sent</source>
        <translation>Connected for %1, %2 received, %3 sent</translation>
    </message>
    <message>
        <source>%1, signal %2</source>
        <translation>%1, signal %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 (roaming)</source>
        <translation>%1 (roaming)</translation>
    </message>
</context>
<context>
    <name>ContactStore</name>
    <message>
        <source>The contact is no longer in the phonebook.</source>
        <translation>The contact is no longer in the phonebook.</translation>
    </message>
    <message>
        <source>Enter a name for the contact.</source>
        <translation>Enter a name for the contact.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>its folder cannot be created</source>
        <translation>its folder cannot be created</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>it is not open</translation>
    </message>
    <message>
        <source>it cannot be renamed to %1</source>
        <translation>it cannot be renamed to %1</translation>
    </message>
    <message>
        <source>its schema version cannot be read</source>
        <translation>its schema version cannot be read</translation>
    </message>
    <message>
        <source>it was changed by a newer version of this program (schema %1, this one knows %2)</source>
        <translation>it was changed by a newer version of this program (schema %1, this one knows %2)</translation>
    </message>
    <message>
        <source>The database %1 is in use by another program. Close that program or wait a moment, then try again.</source>
        <translation>The database %1 is in use by another program. Close that program or wait a moment, then try again.</translation>
    </message>
    <message>
        <source>The database %1 cannot be written (%2). Check the permissions of the file and its folder, or keep it aside and start a new one.</source>
        <translation>The database %1 cannot be written (%2). Check the permissions of the file and its folder, or keep it aside and start a new one.</translation>
    </message>
    <message>
        <source>The database %1 is damaged or is not a database (%2). You can keep it aside and start a new, empty one.</source>
        <translation>The database %1 is damaged or is not a database (%2). You can keep it aside and start a new, empty one.</translation>
    </message>
    <message>
        <source>The database %1 cannot be used: %2. Use the newer version, or keep the file aside and start a new one.</source>
        <translation>The database %1 cannot be used: %2. Use the newer version, or keep the file aside and start a new one.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2.</source>
        <translation>The database %1 cannot be opened: %2.</translation>
    </message>
    <message>
        <source>The database %1 reported an error: %2.</source>
        <translation>The database %1 reported an error: %2.</translation>
    </message>
    <message>
        <source>missing: %1</source>
        <translation>missing: %1</translation>
    </message>
    <message>
        <source>changed: %1</source>
        <translation>changed: %1</translation>
    </message>
    <message>
        <source>not ours: %1</source>
        <translation>not ours: %1</translation>
    </message>
    <message>
        <source>The database %1 was not made by this program, or another program changed it (%2). You can keep it aside and start a new, empty one.</source>
        <translation>The database %1 was not made by this program, or another program changed it (%2). You can keep it aside and start a new, empty one.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>the data allowance for this period is used up.</source>
        <translation>the data allowance for this period is used up.</translation>
    </message>
    <message>
        <source>The connection was lost.</source>
        <translation>The connection was lost.</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>New message from %1</source>
        <translation>New message from %1</translation>
    </message>
    <message>
        <source>Data allowance</source>
        <translation>Data allowance</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Connection lost</translation>
    </message>
    <message>
        <source>The mobile broadband connection ended unexpectedly.</source>
        <translation>The mobile broadband connection ended unexpectedly.</translation>
    </message>
    <message>
        <source>The SIM card is blocked</source>
        <translation>The SIM card is blocked</translation>
    </message>
    <message>
        <source>The SIM card needs its PIN</source>
        <translation>The SIM card needs its PIN</translation>
    </message>
    <message>
        <source>Enter its PUK and a new PIN in DialHarbor to connect.</source>
        <translation>Enter its PUK and a new PIN in DialHarbor to connect.</translation>
    </message>
    <message>
        <source>Enter it in DialHarbor to connect.</source>
        <translation>Enter it in DialHarbor to connect.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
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
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Start with the desktop session, in the tray</source>
        <translation>Start with the desktop session, in the tray</translation>
    </message>
    <message>
        <source>Connect when the program starts</source>
        <translation>Connect when the program starts</translation>
    </message>
    <message>
        <source>Reconnect when the link drops</source>
        <translation>Reconnect when the link drops</translation>
    </message>
    <message>
        <source>These settings could not be saved.</source>
        <translation>These settings could not be saved.</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>%1 is a folder, a device or a pipe, not a file. Choose a file name.</source>
        <translation>%1 is a folder, a device or a pipe, not a file. Choose a file name.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Disconnect first to change the modem.</source>
        <translation>Disconnect first to change the modem.</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>&amp;Modem to use:</source>
        <translation>&amp;Modem to use:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Lan&amp;guage of the program:</source>
        <translation>Lan&amp;guage of the program:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Check for a new version a&amp;utomatically</source>
        <translation>Check for a new version a&amp;utomatically</translation>
    </message>
    <message>
        <source>&amp;Interval in days:</source>
        <translation>&amp;Interval in days:</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens a menu beside the button:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;%2 opens this window.&lt;/li&gt;&lt;li&gt;%3 and %4 open the operator&apos;s web pages in your browser.&lt;/li&gt;&lt;li&gt;%5 asks whether a newer version of the program is available.&lt;/li&gt;&lt;li&gt;%6 sets whether and how often that is checked on its own.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;%1 opens a menu beside the button:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;%2 opens this window.&lt;/li&gt;&lt;li&gt;%3 and %4 open the operator&apos;s web pages in your browser.&lt;/li&gt;&lt;li&gt;%5 asks whether a newer version of the program is available.&lt;/li&gt;&lt;li&gt;%6 sets whether and how often that is checked on its own.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens the text messages: read the messages that the modem received, answer them, write new ones and send them. The toolbar shows how many are unread.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 opens the text messages: read the messages that the modem received, answer them, write new ones and send them. The toolbar shows how many are unread.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens the contacts kept on this computer: add, change and find them, write a message to one, and import or export them as vCard files. The main panel makes room for it; choose &lt;i&gt;Home&lt;/i&gt; in the toolbar to come back to the panel.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 opens the contacts kept on this computer: add, change and find them, write a message to one, and import or export them as vCard files. The main panel makes room for it; choose &lt;i&gt;Home&lt;/i&gt; in the toolbar to come back to the panel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 asks the operator for the prepaid balance, tops it up with a voucher and shows how much data you have used, with a warning as you near your allowance. The operator&apos;s pages for topping up and for your tariff open in your browser.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 asks the operator for the prepaid balance, tops it up with a voucher and shows how much data you have used, with a warning as you near your allowance. The operator&apos;s pages for topping up and for your tariff open in your browser.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Press %1 on the main panel, or Ctrl+Return, to dial up through the modem. While the connection is set up, the indicator at the right of the toolbar reads &lt;i&gt;Connecting…&lt;/i&gt;; once it is up, the button reads %2 and the indicator shows how long you have been online. The status bar of the module pages also shows how much data was received and sent.&lt;/p&gt;&lt;p&gt;Press %2 to end the connection.&lt;/p&gt;&lt;p&gt;When connecting fails, the status bar and a message say why. Check that the modem is plugged in and mobile broadband is switched on, that the SIM card is unlocked, and that the connection profile holds your operator&apos;s access point name (APN); the operator&apos;s documents or web site give it. Then connect again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Press %1 on the main panel, or Ctrl+Return, to dial up through the modem. While the connection is set up, the indicator at the right of the toolbar reads &lt;i&gt;Connecting…&lt;/i&gt;; once it is up, the button reads %2 and the indicator shows how long you have been online. The status bar of the module pages also shows how much data was received and sent.&lt;/p&gt;&lt;p&gt;Press %2 to end the connection.&lt;/p&gt;&lt;p&gt;When connecting fails, the status bar and a message say why. Check that the modem is plugged in and mobile broadband is switched on, that the SIM card is unlocked, and that the connection profile holds your operator&apos;s access point name (APN); the operator&apos;s documents or web site give it. Then connect again.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens the settings: the connection profiles with their access point, user name and password, the choice of network, the PIN of the SIM card, and the modem, language and update settings.&lt;/p&gt;&lt;p&gt;The access point name (APN) is the name of your operator&apos;s gateway to the internet, such as &lt;i&gt;internet&lt;/i&gt;: it is in the papers that came with the SIM card and on the operator&apos;s web site. Without it the first connection asks for it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 opens the settings: the connection profiles with their access point, user name and password, the choice of network, the PIN of the SIM card, and the modem, language and update settings.&lt;/p&gt;&lt;p&gt;The access point name (APN) is the name of your operator&apos;s gateway to the internet, such as &lt;i&gt;internet&lt;/i&gt;: it is in the papers that came with the SIM card and on the operator&apos;s web site. Without it the first connection asks for it.&lt;/p&gt;</translation>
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
        <source>Let the demo modem take &lt;ms&gt; milliseconds per connection step.</source>
        <translation>Let the demo modem take &lt;ms&gt; milliseconds per connection step.</translation>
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
    <message>
        <source>Use the &lt;backend&gt; modem: auto (the system&apos;s modem when there is one, else the simulation), simulated or system; remembered.</source>
        <translation>Use the &lt;backend&gt; modem: auto (the system&apos;s modem when there is one, else the simulation), simulated or system; remembered.</translation>
    </message>
    <message>
        <source>Use the access point &lt;name&gt; when a connection profile has to be created; remembered.</source>
        <translation>Use the access point &lt;name&gt; when a connection profile has to be created; remembered.</translation>
    </message>
    <message>
        <source>Unknown modem “%1”; choose one of auto, simulated, system.</source>
        <translation>Unknown modem “%1”; choose one of auto, simulated, system.</translation>
    </message>
    <message>
        <source>Start on the page of the &lt;module&gt;: %1.</source>
        <translation>Start on the page of the &lt;module&gt;: %1.</translation>
    </message>
    <message>
        <source>Unknown page “%1”; choose one of %2.</source>
        <translation>Unknown page “%1”; choose one of %2.</translation>
    </message>
    <message>
        <source>Also write the main panel&apos;s trace lines to the standard error output, where warnings and errors always go.</source>
        <translation>Also write the main panel&apos;s trace lines to the standard error output, where warnings and errors always go.</translation>
    </message>
    <message>
        <source>Start in the tray with the window hidden, as when starting with the session; minimized where the desktop has no tray.</source>
        <translation>Start in the tray with the window hidden, as when starting with the session; minimized where the desktop has no tray.</translation>
    </message>
</context>
<context>
    <name>LanguageChangePlugin</name>
    <message>
        <source>IDS_MENU_HELPTOPICS</source>
        <extracomment>Help menu entry that opens the help window</extracomment>
        <translation>Help topics</translation>
    </message>
    <message>
        <source>IDS_MENU_3GHOMESITE</source>
        <extracomment>Help menu entry that opens the operator&apos;s 3G home page</extracomment>
        <translation>Operator&apos;s web site</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINESALESOFFICE</source>
        <extracomment>Help menu entry that opens the operator&apos;s online shop</extracomment>
        <translation>Operator&apos;s online shop</translation>
    </message>
    <message>
        <source>IDS_TREE_CHECKNOW</source>
        <extracomment>Help menu entry that looks for a newer version now</extracomment>
        <translation>Check for updates now</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINEUPDATE</source>
        <extracomment>Help menu entry that looks for a newer version (older menus)</extracomment>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>IDS_TREE_SETTINGS</source>
        <extracomment>Help menu entry that opens the settings of the update check</extracomment>
        <translation>Update settings</translation>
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
    <name>LanguageSwitch</name>
    <message>
        <source>Your settings cannot be saved in %1.</source>
        <translation>Your settings cannot be saved in %1.</translation>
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
        <source>&amp;Status bar</source>
        <translation>&amp;Status bar</translation>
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
    <message>
        <source>&amp;Modem</source>
        <translation>&amp;Modem</translation>
    </message>
    <message>
        <source>&amp;Connection</source>
        <translation>&amp;Connection</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connect</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <source>&amp;Cancel connecting</source>
        <translation>&amp;Cancel connecting</translation>
    </message>
</context>
<context>
    <name>Messaging</name>
    <message>
        <source>Enter the number to send the message to.</source>
        <translation>Enter the number to send the message to.</translation>
    </message>
    <message>
        <source>The message is empty.</source>
        <translation>The message is empty.</translation>
    </message>
    <message>
        <source>No modem is connected; messages appear once one is.</source>
        <translation>No modem is connected; messages appear once one is.</translation>
    </message>
    <message>
        <source>This modem cannot send or receive text messages.</source>
        <translation>This modem cannot send or receive text messages.</translation>
    </message>
    <message>
        <source>The SIM card is locked: unlock it to read and send messages.</source>
        <translation>The SIM card is locked: unlock it to read and send messages.</translation>
    </message>
</context>
<context>
    <name>ModemDialogs</name>
    <message>
        <source>The list of mobile broadband providers has no access point for the network of your SIM card (%1).</source>
        <translation>The list of mobile broadband providers has no access point for the network of your SIM card (%1).</translation>
    </message>
    <message>
        <source>Connecting with the access point “%1” of %2 from the list of mobile broadband providers.</source>
        <translation>Connecting with the access point “%1” of %2 from the list of mobile broadband providers.</translation>
    </message>
    <message>
        <source>Mobile Broadband Off</source>
        <translation>Mobile Broadband Off</translation>
    </message>
    <message>
        <source>Mobile broadband is switched off on this computer. Switch it on?</source>
        <translation>Mobile broadband is switched off on this computer. Switch it on?</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>The choice of modem could not be saved.</source>
        <translation>The choice of modem could not be saved.</translation>
    </message>
</context>
<context>
    <name>ModemSettings</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatic</translation>
    </message>
    <message>
        <source>&amp;Demo modem</source>
        <translation>&amp;Demo modem</translation>
    </message>
    <message>
        <source>S&amp;ystem modem</source>
        <translation>S&amp;ystem modem</translation>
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
    <name>ModulePages</name>
    <message>
        <source>New message from %1</source>
        <translation>New message from %1</translation>
    </message>
</context>
<context>
    <name>NetworkSection</name>
    <message>
        <source>No network was found.</source>
        <translation>No network was found.</translation>
    </message>
    <message numerus="yes">
        <source>%n networks found.</source>
        <translation>
            <numerusform>%n network found.</numerusform>
            <numerusform>%n networks found.</numerusform>
        </translation>
    </message>
    <message>
        <source>The scan failed: %1</source>
        <translation>The scan failed: %1</translation>
    </message>
    <message>
        <source>The modem chooses the network itself.</source>
        <translation>The modem chooses the network itself.</translation>
    </message>
    <message>
        <source>Registered on the chosen network.</source>
        <translation>Registered on the chosen network.</translation>
    </message>
    <message>
        <source>The registration failed: %1</source>
        <translation>The registration failed: %1</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Technology:</source>
        <translation>Technology:</translation>
    </message>
    <message>
        <source>Signal:</source>
        <translation>Signal:</translation>
    </message>
    <message>
        <source>Choose the network &amp;automatically</source>
        <translation>Choose the network &amp;automatically</translation>
    </message>
    <message>
        <source>Use the network chosen from the lis&amp;t</source>
        <translation>Use the network chosen from the lis&amp;t</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technology</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Availability</translation>
    </message>
    <message>
        <source>&amp;Search for networks</source>
        <translation>&amp;Search for networks</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Register</source>
        <translation>&amp;Register</translation>
    </message>
    <message>
        <source>not registered</source>
        <translation>not registered</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Searching for networks; this can take a minute or two…</source>
        <translation>Searching for networks; this can take a minute or two…</translation>
    </message>
    <message>
        <source>The search was cancelled.</source>
        <translation>The search was cancelled.</translation>
    </message>
    <message>
        <source>Registering on %1…</source>
        <translation>Registering on %1…</translation>
    </message>
    <message>
        <source>Registering automatically…</source>
        <translation>Registering automatically…</translation>
    </message>
    <message>
        <source>available</source>
        <translation>available</translation>
    </message>
    <message>
        <source>current</source>
        <translation>current</translation>
    </message>
    <message>
        <source>Networks found</source>
        <translation>Networks found</translation>
    </message>
    <message>
        <source>Searching for networks</source>
        <translation>Searching for networks</translation>
    </message>
    <message>
        <source>A forbidden network: your SIM card&apos;s operator does not let you use it.</source>
        <translation>A forbidden network: your SIM card&apos;s operator does not let you use it.</translation>
    </message>
    <message>
        <source>not allowed</source>
        <translation>not allowed</translation>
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
        <translation>Data allowance</translation>
    </message>
    <message>
        <source>No web browser</source>
        <translation>No web browser</translation>
    </message>
    <message>
        <source>No web browser could be started for this address. You can copy it and open it yourself:</source>
        <translation>No web browser could be started for this address. You can copy it and open it yourself:</translation>
    </message>
    <message>
        <source>There is no module named “%1”.</source>
        <translation>There is no module named “%1”.</translation>
    </message>
</context>
<context>
    <name>PanelHost</name>
    <message>
        <source>The main panel %1 could not set itself up.</source>
        <translation>The main panel %1 could not set itself up.</translation>
    </message>
    <message>
        <source>The main panel %1 has no window to show.</source>
        <translation>The main panel %1 has no window to show.</translation>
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
    <name>PhoneNumber</name>
    <message>
        <source>“%1” is not a phone number: use digits, with a + in front for an international number.</source>
        <translation>“%1” is not a phone number: use digits, with a + in front for an international number.</translation>
    </message>
</context>
<context>
    <name>PhonebookPage</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Nothing was imported from %1. %2</source>
        <translation>Nothing was imported from %1. %2</translation>
    </message>
    <message>
        <source>Left out, as the phonebook does not keep them: %1.</source>
        <translation>Left out, as the phonebook does not keep them: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>%1 is saved.</source>
        <translation>%1 is saved.</translation>
    </message>
    <message>
        <source>Delete contact</source>
        <translation>Delete contact</translation>
    </message>
    <message>
        <source>Delete %1 from the phonebook?</source>
        <translation>Delete %1 from the phonebook?</translation>
    </message>
    <message>
        <source>%1 is deleted.</source>
        <translation>%1 is deleted.</translation>
    </message>
    <message>
        <source>The contact has no number to write to.</source>
        <translation>The contact has no number to write to.</translation>
    </message>
    <message>
        <source>Import contacts</source>
        <translation>Import contacts</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard);;All files (*)</source>
        <translation>vCard files (*.vcf *.vcard);;All files (*)</translation>
    </message>
    <message>
        <source>Export contacts</source>
        <translation>Export contacts</translation>
    </message>
    <message>
        <source>contacts</source>
        <translation>contacts</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>vCard files (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>The old database is kept as %1; the phonebook starts empty.</source>
        <translation>The old database is kept as %1; the phonebook starts empty.</translation>
    </message>
    <message>
        <source>Try &amp;again</source>
        <translation>Try &amp;again</translation>
    </message>
    <message>
        <source>&amp;Keep aside and start new</source>
        <translation>&amp;Keep aside and start new</translation>
    </message>
    <message>
        <source>Search by name or number</source>
        <translation>Search by name or number</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>N&amp;umbers:</source>
        <translation>N&amp;umbers:</translation>
    </message>
    <message>
        <source>One number per line</source>
        <translation>One number per line</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>N&amp;ote:</translation>
    </message>
    <message>
        <source>New con&amp;tact</source>
        <translation>New con&amp;tact</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Write message</source>
        <translation>&amp;Write message</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Import…</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xport…</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>Save the new contact?</source>
        <translation>Save the new contact?</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message numerus="yes">
        <source>Imported %Ln contact(s) from %1.</source>
        <translation>
            <numerusform>Imported %Ln contact from %1.</numerusform>
            <numerusform>Imported %Ln contacts from %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln number(s) left out that are not phone numbers.</source>
        <translation>
            <numerusform>%Ln number left out that is not a phone number.</numerusform>
            <numerusform>%Ln numbers left out that are not phone numbers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln contact(s) to %1.</source>
        <translation>
            <numerusform>Exported %Ln contact to %1.</numerusform>
            <numerusform>Exported %Ln contacts to %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported from %1.</source>
        <translation>Nothing was imported from %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the phonebook gained what they lacked.</source>
        <translation>
            <numerusform>%n already in the phonebook gained what they lacked.</numerusform>
            <numerusform>%n already in the phonebook gained what they lacked.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the phonebook skipped.</source>
        <translation>
            <numerusform>%n already in the phonebook skipped.</numerusform>
            <numerusform>%n already in the phonebook skipped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>E-&amp;mail:</source>
        <translation>E-&amp;mail:</translation>
    </message>
    <message>
        <source>One address per line</source>
        <translation>One address per line</translation>
    </message>
</context>
<context>
    <name>PrepaidPanel</name>
    <message>
        <source>Asking the network…</source>
        <translation>Asking the network…</translation>
    </message>
    <message>
        <source>A voucher number has only digits, at least six of them.</source>
        <translation>A voucher number has only digits, at least six of them.</translation>
    </message>
    <message>
        <source>The session was ended.</source>
        <translation>The session was ended.</translation>
    </message>
    <message>
        <source>Prepaid account</source>
        <translation>Prepaid account</translation>
    </message>
    <message>
        <source>Check balance</source>
        <translation>Check balance</translation>
    </message>
    <message>
        <source>Voucher &amp;number:</source>
        <translation>Voucher &amp;number:</translation>
    </message>
    <message>
        <source>The digits on the voucher</source>
        <translation>The digits on the voucher</translation>
    </message>
    <message>
        <source>Top up</source>
        <translation>Top up</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Your choice</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>End session</translation>
    </message>
    <message>
        <source>The network waits for your choice from its menu. Send it, or end the session; Check balance and Top up end it too.</source>
        <translation>The network waits for your choice from its menu. Send it, or end the session; Check balance and Top up end it too.</translation>
    </message>
    <message>
        <source>&amp;Other code:</source>
        <translation>&amp;Other code:</translation>
    </message>
    <message>
        <source>For example *100#</source>
        <translation>For example *100#</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Send code</translation>
    </message>
    <message>
        <source>The codes of %1 from the list of mobile broadband providers, as the operator&apos;s customization file gives none.</source>
        <translation>The codes of %1 from the list of mobile broadband providers, as the operator&apos;s customization file gives none.</translation>
    </message>
    <message>
        <source>A service code has only digits, * and #, starts with * or # and ends with #, for example *100#.</source>
        <translation>A service code has only digits, * and #, starts with * or # and ends with #, for example *100#.</translation>
    </message>
    <message>
        <source>A service code of your operator, also called a USSD code, such as *100# for the balance. The network answers it in a message.</source>
        <translation>A service code of your operator, also called a USSD code, such as *100# for the balance. The network answers it in a message.</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>The password is asked for each time you connect and is not saved. Type one here to keep it.</source>
        <translation>The password is asked for each time you connect and is not saved. Type one here to keep it.</translation>
    </message>
    <message>
        <source>This profile is set to need no password. Type one here to keep it.</source>
        <translation>This profile is set to need no password. Type one here to keep it.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>New profile</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Edit profile</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;User name:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>There is already a profile named “%1”.</source>
        <translation>There is already a profile named “%1”.</translation>
    </message>
    <message>
        <source>Enter the password again to change where it is kept.</source>
        <translation>Enter the password again to change where it is kept.</translation>
    </message>
    <message>
        <source>Left empty, the password stays as it is</source>
        <translation>Left empty, the password stays as it is</translation>
    </message>
    <message>
        <source>Choose from the Pro&amp;vider List…</source>
        <translation>Choose from the Pro&amp;vider List…</translation>
    </message>
    <message>
        <source>Keep the password in the system&apos;s settings</source>
        <translation>Keep the password in the system&apos;s settings</translation>
    </message>
    <message>
        <source>Otherwise your desktop keeps the password in your key ring, its password store, and asks for it when it has none.</source>
        <translation>Otherwise your desktop keeps the password in your key ring, its password store, and asks for it when it has none.</translation>
    </message>
    <message>
        <source>The access point name (APN) that your operator gives, such as internet.example.com. Help says where to find it.</source>
        <translation>The access point name (APN) that your operator gives, such as internet.example.com. Help says where to find it.</translation>
    </message>
    <message>
        <source>&amp;Access point:</source>
        <translation>&amp;Access point:</translation>
    </message>
</context>
<context>
    <name>ProfilesSection</name>
    <message>
        <source>The profile was deleted.</source>
        <translation>The profile was deleted.</translation>
    </message>
    <message>
        <source>The connection profiles hold the access point (APN) and, where the operator asks for one, the login. The profile marked as in use is the one the connect button dials.</source>
        <translation>The connection profiles hold the access point (APN) and, where the operator asks for one, the login. The profile marked as in use is the one the connect button dials.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Access point</source>
        <translation>Access point</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Add…</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>&amp;Edit…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Use for connecting</source>
        <translation>&amp;Use for connecting</translation>
    </message>
    <message>
        <source>%1 (in use)</source>
        <translation>%1 (in use)</translation>
    </message>
    <message>
        <source>Mobile broadband</source>
        <translation>Mobile broadband</translation>
    </message>
    <message>
        <source>Adding the profile “%1”…</source>
        <translation>Adding the profile “%1”…</translation>
    </message>
    <message>
        <source>Saving the profile “%1”…</source>
        <translation>Saving the profile “%1”…</translation>
    </message>
    <message>
        <source>The profile was saved.</source>
        <translation>The profile was saved.</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Delete profile</translation>
    </message>
    <message>
        <source>Delete the profile “%1”?</source>
        <translation>Delete the profile “%1”?</translation>
    </message>
    <message>
        <source>Connection profiles</source>
        <translation>Connection profiles</translation>
    </message>
    <message>
        <source>Chosen by the network</source>
        <translation>Chosen by the network</translation>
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
        <translation>Choose your provider</translation>
    </message>
    <message>
        <source>Several providers use the network of your SIM card (%1). Choose yours and its access point:</source>
        <translation>Several providers use the network of your SIM card (%1). Choose yours and its access point:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connect</translation>
    </message>
    <message>
        <source>&amp;Other access point…</source>
        <translation>&amp;Other access point…</translation>
    </message>
</context>
<context>
    <name>ProviderDatabase</name>
    <message>
        <source>The mobile broadband provider list %1 does not exist. Install the package mobile-broadband-provider-info to have it.</source>
        <translation>The mobile broadband provider list %1 does not exist. Install the package mobile-broadband-provider-info to have it.</translation>
    </message>
    <message>
        <source>The mobile broadband provider list %1 cannot be read: %2</source>
        <translation>The mobile broadband provider list %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>The mobile broadband provider list %1 is too large.</source>
        <translation>The mobile broadband provider list %1 is too large.</translation>
    </message>
    <message>
        <source>The mobile broadband provider list %1 is damaged: %2</source>
        <translation>The mobile broadband provider list %1 is damaged: %2</translation>
    </message>
</context>
<context>
    <name>ProviderListDialog</name>
    <message>
        <source>Reading the list of mobile broadband providers…</source>
        <translation>Reading the list of mobile broadband providers…</translation>
    </message>
    <message>
        <source>Provider List</source>
        <translation>Provider List</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Country:</translation>
    </message>
    <message>
        <source>P&amp;rovider:</source>
        <translation>P&amp;rovider:</translation>
    </message>
    <message>
        <source>&amp;Access point:</source>
        <translation>&amp;Access point:</translation>
    </message>
</context>
<context>
    <name>ProviderReader</name>
    <message>
        <source>This is not a mobile broadband provider list of format 2.0.</source>
        <translation>This is not a mobile broadband provider list of format 2.0.</translation>
    </message>
    <message>
        <source>The list names no provider.</source>
        <translation>The list names no provider.</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (line %2, column %3)</translation>
    </message>
</context>
<context>
    <name>Reconnector</name>
    <message>
        <source>Not connecting at the start: %1</source>
        <translation>Not connecting at the start: %1</translation>
    </message>
    <message>
        <source>The connection was lost and is not made again: %1</source>
        <translation>The connection was lost and is not made again: %1</translation>
    </message>
    <message>
        <source>The connection is back.</source>
        <translation>The connection is back.</translation>
    </message>
    <message>
        <source>The connection is not made again: %1</source>
        <translation>The connection is not made again: %1</translation>
    </message>
    <message numerus="yes">
        <source>The connection could not be made again after %n attempts; it stays down.</source>
        <translation>
            <numerusform>The connection could not be made again after %n attempt; it stays down.</numerusform>
            <numerusform>The connection could not be made again after %n attempts; it stays down.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection is down; connecting again in %n seconds.</source>
        <translation>
            <numerusform>The connection is down; connecting again in %n second.</numerusform>
            <numerusform>The connection is down; connecting again in %n seconds.</numerusform>
        </translation>
    </message>
    <message>
        <source>the SIM card is locked; enter its PIN to connect.</source>
        <translation>the SIM card is locked; enter its PIN to connect.</translation>
    </message>
    <message>
        <source>the network refused the modem, as where roaming is not allowed.</source>
        <translation>the network refused the modem, as where roaming is not allowed.</translation>
    </message>
</context>
<context>
    <name>ReleaseFeed</name>
    <message>
        <source>The list of releases is too large.</source>
        <translation>The list of releases is too large.</translation>
    </message>
    <message>
        <source>A document type declaration is not allowed.</source>
        <translation>A document type declaration is not allowed.</translation>
    </message>
    <message>
        <source>The list of releases is damaged at line %1: %2</source>
        <translation>The list of releases is damaged at line %1: %2</translation>
    </message>
    <message>
        <source>The file is not a list of releases.</source>
        <translation>The file is not a list of releases.</translation>
    </message>
    <message>
        <source>The list of releases names no stable version.</source>
        <translation>The list of releases names no stable version.</translation>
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
        <translation>The screenshot %1 could not be written.</translation>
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
    <name>SettingsPage</name>
    <message>
        <source>Profiles</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>SIM PIN</source>
        <translation>SIM PIN</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>SimPin</name>
    <message>
        <source>Enter the PIN.</source>
        <translation>Enter the PIN.</translation>
    </message>
    <message>
        <source>A PIN has digits only.</source>
        <translation>A PIN has digits only.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>A PIN has 4 to 8 digits.</translation>
    </message>
    <message>
        <source>Enter the PUK.</source>
        <translation>Enter the PUK.</translation>
    </message>
    <message>
        <source>A PUK has 8 digits.</source>
        <translation>A PUK has 8 digits.</translation>
    </message>
    <message>
        <source>The SIM card is blocked. Enter its PUK and a new PIN.</source>
        <translation>The SIM card is blocked. Enter its PUK and a new PIN.</translation>
    </message>
    <message>
        <source>The two new PINs differ.</source>
        <translation>The two new PINs differ.</translation>
    </message>
</context>
<context>
    <name>SimPinSection</name>
    <message>
        <source>The SIM card now asks for its PIN when the modem starts.</source>
        <translation>The SIM card now asks for its PIN when the modem starts.</translation>
    </message>
    <message>
        <source>The SIM card no longer asks for its PIN.</source>
        <translation>The SIM card no longer asks for its PIN.</translation>
    </message>
    <message>
        <source>The PIN was changed.</source>
        <translation>The PIN was changed.</translation>
    </message>
    <message>
        <source>The SIM card is unblocked and has its new PIN.</source>
        <translation>The SIM card is unblocked and has its new PIN.</translation>
    </message>
    <message>
        <source>PIN at start</source>
        <translation>PIN at start</translation>
    </message>
    <message>
        <source>&amp;Ask for the PIN when the modem starts</source>
        <translation>&amp;Ask for the PIN when the modem starts</translation>
    </message>
    <message>
        <source>Current &amp;PIN:</source>
        <translation>Current &amp;PIN:</translation>
    </message>
    <message>
        <source>Appl&amp;y</source>
        <translation>Appl&amp;y</translation>
    </message>
    <message>
        <source>Change the PIN</source>
        <translation>Change the PIN</translation>
    </message>
    <message>
        <source>C&amp;urrent PIN:</source>
        <translation>C&amp;urrent PIN:</translation>
    </message>
    <message>
        <source>&amp;New PIN:</source>
        <translation>&amp;New PIN:</translation>
    </message>
    <message>
        <source>&amp;Repeat the new PIN:</source>
        <translation>&amp;Repeat the new PIN:</translation>
    </message>
    <message>
        <source>Chan&amp;ge PIN</source>
        <translation>Chan&amp;ge PIN</translation>
    </message>
    <message>
        <source>Unblock the SIM card</source>
        <translation>Unblock the SIM card</translation>
    </message>
    <message>
        <source>P&amp;UK:</source>
        <translation>P&amp;UK:</translation>
    </message>
    <message>
        <source>N&amp;ew PIN:</source>
        <translation>N&amp;ew PIN:</translation>
    </message>
    <message>
        <source>Rep&amp;eat the new PIN:</source>
        <translation>Rep&amp;eat the new PIN:</translation>
    </message>
    <message>
        <source>Un&amp;block</source>
        <translation>Un&amp;block</translation>
    </message>
    <message>
        <source>No SIM card found.</source>
        <translation>No SIM card found.</translation>
    </message>
    <message numerus="yes">
        <source>The SIM card is blocked. Enter the PUK from your operator; %n tries left.</source>
        <translation>
            <numerusform>The SIM card is blocked. Enter the PUK from your operator; %n try left.</numerusform>
            <numerusform>The SIM card is blocked. Enter the PUK from your operator; %n tries left.</numerusform>
        </translation>
    </message>
    <message>
        <source>The SIM card is blocked. Enter the PUK from your operator.</source>
        <translation>The SIM card is blocked. Enter the PUK from your operator.</translation>
    </message>
    <message>
        <source>The SIM card asks for its PIN when the modem starts.</source>
        <translation>The SIM card asks for its PIN when the modem starts.</translation>
    </message>
    <message>
        <source>The SIM card does not ask for a PIN.</source>
        <translation>The SIM card does not ask for a PIN.</translation>
    </message>
    <message numerus="yes">
        <source>%n PIN tries left.</source>
        <translation>
            <numerusform>%n PIN try left.</numerusform>
            <numerusform>%n PIN tries left.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SimulatedBackend</name>
    <message>
        <source>Demo modem (no modem found)</source>
        <translation>Demo modem (no modem found)</translation>
    </message>
    <message>
        <source>Demo modem</source>
        <translation>Demo modem</translation>
    </message>
</context>
<context>
    <name>SimulatedMessaging</name>
    <message>
        <source>The network refused the message: %1</source>
        <translation>The network refused the message: %1</translation>
    </message>
    <message>
        <source>Welcome to DialHarbor! This is the demo modem, which stands in while no modem is found: its connection, messages and balance are made up. With a real modem, the messages you receive appear here.</source>
        <translation>Welcome to DialHarbor! This is the demo modem, which stands in while no modem is found: its connection, messages and balance are made up. With a real modem, the messages you receive appear here.</translation>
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
        <translation>The network refused the registration.</translation>
    </message>
    <message>
        <source>No network with the code %1 was found.</source>
        <translation>No network with the code %1 was found.</translation>
    </message>
</context>
<context>
    <name>SimulatedProfiles</name>
    <message>
        <source>The profile cannot be saved in %1.</source>
        <translation>The profile cannot be saved in %1.</translation>
    </message>
</context>
<context>
    <name>SimulatedSimPin</name>
    <message>
        <source>The SIM card is blocked. Enter its PUK.</source>
        <translation>The SIM card is blocked. Enter its PUK.</translation>
    </message>
    <message>
        <source>The PIN was wrong too often. The SIM card is blocked; enter its PUK.</source>
        <translation>The PIN was wrong too often. The SIM card is blocked; enter its PUK.</translation>
    </message>
    <message numerus="yes">
        <source>The PIN is wrong; %n tries left.</source>
        <translation>
            <numerusform>The PIN is wrong; %n try left.</numerusform>
            <numerusform>The PIN is wrong; %n tries left.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch the PIN check on before changing the PIN.</source>
        <translation>Switch the PIN check on before changing the PIN.</translation>
    </message>
</context>
<context>
    <name>SimulatedUssd</name>
    <message>
        <source>A USSD session is already open; end it first.</source>
        <translation>A USSD session is already open; end it first.</translation>
    </message>
    <message>
        <source>Your account was topped up by %1 EUR.</source>
        <translation>Your account was topped up by %1 EUR.</translation>
    </message>
    <message>
        <source>The network is not waiting for an answer.</source>
        <translation>The network is not waiting for an answer.</translation>
    </message>
    <message>
        <source>Your tariff: Prepaid Basic, 0.09 EUR per MB.</source>
        <translation>Your tariff: Prepaid Basic, 0.09 EUR per MB.</translation>
    </message>
    <message>
        <source>Thank you. Goodbye.</source>
        <translation>Thank you. Goodbye.</translation>
    </message>
    <message>
        <source>Unknown choice.</source>
        <translation>Unknown choice.</translation>
    </message>
    <message>
        <source>Your balance is %1 EUR.</source>
        <translation>Your balance is %1 EUR.</translation>
    </message>
    <message>
        <source>1 Tariff
2 Balance
0 End</source>
        <translation>1 Tariff
2 Balance
0 End</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The lock file %1 cannot be written.</source>
        <translation>The lock file %1 cannot be written.</translation>
    </message>
    <message>
        <source>DialHarbor is already running, but does not answer (%1).</source>
        <translation>DialHarbor is already running, but does not answer (%1).</translation>
    </message>
</context>
<context>
    <name>SmsPage</name>
    <message>
        <source>To %1</source>
        <translation>To %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>From %1</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Delete message</translation>
    </message>
    <message>
        <source>Delete this message from %1? It cannot be brought back.</source>
        <translation>Delete this message from %1? It cannot be brought back.</translation>
    </message>
    <message>
        <source>Sending to %1…</source>
        <translation>Sending to %1…</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Not sent: %1</translation>
    </message>
    <message>
        <source>Sent.</source>
        <translation>Sent.</translation>
    </message>
    <message>
        <source>special characters: 70 per message</source>
        <translation>special characters: 70 per message</translation>
    </message>
    <message>
        <source>&amp;New message</source>
        <translation>&amp;New message</translation>
    </message>
    <message>
        <source>&amp;Reply</source>
        <translation>&amp;Reply</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Write a message</source>
        <translation>Write a message</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>Number, or a name from the phonebook</source>
        <translation>Number, or a name from the phonebook</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Your message</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Delete this message to %1? It cannot be brought back.</source>
        <translation>Delete this message to %1? It cannot be brought back.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln character</numerusform>
            <numerusform>%Ln characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln message(s)</source>
        <translation>
            <numerusform>%Ln message</numerusform>
            <numerusform>%Ln messages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>room for %Ln more</source>
        <translation>
            <numerusform>room for %Ln more</numerusform>
            <numerusform>room for %Ln more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemBackend</name>
    <message>
        <source>Mobile broadband modem</source>
        <translation>Mobile broadband modem</translation>
    </message>
    <message>
        <source>No modem</source>
        <translation>No modem</translation>
    </message>
    <message>
        <source>The system&apos;s network services do not answer: NetworkManager and ModemManager must be running to use a modem.</source>
        <translation>The system&apos;s network services do not answer: NetworkManager and ModemManager must be running to use a modem.</translation>
    </message>
    <message>
        <source>No modem found. Plug in the modem and wait until the system has set it up.</source>
        <translation>No modem found. Plug in the modem and wait until the system has set it up.</translation>
    </message>
    <message>
        <source>Mobile broadband is switched off.</source>
        <translation>Mobile broadband is switched off.</translation>
    </message>
    <message>
        <source>The modem could not be prepared for the connection.</source>
        <translation>The modem could not be prepared for the connection.</translation>
    </message>
    <message>
        <source>The network gave no IP address.</source>
        <translation>The network gave no IP address.</translation>
    </message>
    <message>
        <source>The PPP session with the network failed.</source>
        <translation>The PPP session with the network failed.</translation>
    </message>
    <message>
        <source>The modem is busy.</source>
        <translation>The modem is busy.</translation>
    </message>
    <message>
        <source>The network did not answer the modem.</source>
        <translation>The network did not answer the modem.</translation>
    </message>
    <message>
        <source>The network took too long to answer the modem.</source>
        <translation>The network took too long to answer the modem.</translation>
    </message>
    <message>
        <source>The modem could not dial the network.</source>
        <translation>The modem could not dial the network.</translation>
    </message>
    <message>
        <source>The modem could not be started.</source>
        <translation>The modem could not be started.</translation>
    </message>
    <message>
        <source>The network refused the access point name (APN).</source>
        <translation>The network refused the access point name (APN).</translation>
    </message>
    <message>
        <source>The modem is not searching for a network.</source>
        <translation>The modem is not searching for a network.</translation>
    </message>
    <message>
        <source>The network refused the registration.</source>
        <translation>The network refused the registration.</translation>
    </message>
    <message>
        <source>The registration with the network took too long.</source>
        <translation>The registration with the network took too long.</translation>
    </message>
    <message>
        <source>The registration with the network failed.</source>
        <translation>The registration with the network failed.</translation>
    </message>
    <message>
        <source>The SIM card&apos;s PIN check failed.</source>
        <translation>The SIM card&apos;s PIN check failed.</translation>
    </message>
    <message>
        <source>The modem was removed.</source>
        <translation>The modem was removed.</translation>
    </message>
    <message>
        <source>The modem was not found.</source>
        <translation>The modem was not found.</translation>
    </message>
    <message>
        <source>The SIM card needs its PIN.</source>
        <translation>The SIM card needs its PIN.</translation>
    </message>
    <message>
        <source>The SIM card is not the right one for this connection.</source>
        <translation>The SIM card is not the right one for this connection.</translation>
    </message>
    <message>
        <source>The modem failed.</source>
        <translation>The modem failed.</translation>
    </message>
    <message>
        <source>The PIN is wrong.</source>
        <translation>The PIN is wrong.</translation>
    </message>
    <message>
        <source>The connection failed (reason %1).</source>
        <translation>The connection failed (reason %1).</translation>
    </message>
    <message>
        <source>NetworkManager stopped; the connection is down.</source>
        <translation>NetworkManager stopped; the connection is down.</translation>
    </message>
    <message>
        <source>ModemManager stopped; the connection is down.</source>
        <translation>ModemManager stopped; the connection is down.</translation>
    </message>
    <message>
        <source>The modem was removed; the connection is down.</source>
        <translation>The modem was removed; the connection is down.</translation>
    </message>
    <message>
        <source>No access point name (APN) is set. Enter the one your operator gives.</source>
        <translation>No access point name (APN) is set. Enter the one your operator gives.</translation>
    </message>
    <message>
        <source>Mobile broadband</source>
        <translation>Mobile broadband</translation>
    </message>
    <message>
        <source>The PIN was wrong too often.</source>
        <translation>The PIN was wrong too often.</translation>
    </message>
    <message numerus="yes">
        <source>The code is wrong; %n tries left.</source>
        <translation>
            <numerusform>The code is wrong; %n try left.</numerusform>
            <numerusform>The code is wrong; %n tries left.</numerusform>
        </translation>
    </message>
    <message>
        <source>The connection&apos;s password is missing: enter it in the profile on the settings page.</source>
        <translation>The connection&apos;s password is missing: enter it in the profile on the settings page.</translation>
    </message>
    <message>
        <source>The SIM card asks for its PIN2, which this program cannot send. Unlock the SIM card in a phone, then connect again.</source>
        <translation>The SIM card asks for its PIN2, which this program cannot send. Unlock the SIM card in a phone, then connect again.</translation>
    </message>
    <message>
        <source>The SIM card&apos;s PIN2 is blocked and asks for its PUK2. Unlock the SIM card in a phone, then connect again.</source>
        <translation>The SIM card&apos;s PIN2 is blocked and asks for its PUK2. Unlock the SIM card in a phone, then connect again.</translation>
    </message>
    <message>
        <source>The modem is locked to another service provider. Ask the provider who sold it for the unlock code.</source>
        <translation>The modem is locked to another service provider. Ask the provider who sold it for the unlock code.</translation>
    </message>
    <message>
        <source>The modem is locked to another mobile network. Ask the provider who sold it for the unlock code.</source>
        <translation>The modem is locked to another mobile network. Ask the provider who sold it for the unlock code.</translation>
    </message>
    <message>
        <source>The modem is locked to another SIM card. Insert that SIM card, or ask the provider who sold the modem for the unlock code.</source>
        <translation>The modem is locked to another SIM card. Insert that SIM card, or ask the provider who sold the modem for the unlock code.</translation>
    </message>
    <message>
        <source>The modem is locked to a company&apos;s SIM cards. Ask the company for the unlock code.</source>
        <translation>The modem is locked to a company&apos;s SIM cards. Ask the company for the unlock code.</translation>
    </message>
</context>
<context>
    <name>SystemBus</name>
    <message>
        <source>NetworkManager did not answer in time.</source>
        <translation>NetworkManager did not answer in time.</translation>
    </message>
    <message>
        <source>The modem did not answer in time.</source>
        <translation>The modem did not answer in time.</translation>
    </message>
    <message>
        <source>NetworkManager is not running.</source>
        <translation>NetworkManager is not running.</translation>
    </message>
    <message>
        <source>ModemManager is not running.</source>
        <translation>ModemManager is not running.</translation>
    </message>
    <message>
        <source>The system&apos;s policy does not allow you to change network connections.</source>
        <translation>The system&apos;s policy does not allow you to change network connections.</translation>
    </message>
    <message>
        <source>The system&apos;s policy does not allow you to use the modem.</source>
        <translation>The system&apos;s policy does not allow you to use the modem.</translation>
    </message>
    <message>
        <source>NetworkManager does not offer this.</source>
        <translation>NetworkManager does not offer this.</translation>
    </message>
    <message>
        <source>The modem does not offer this.</source>
        <translation>The modem does not offer this.</translation>
    </message>
    <message>
        <source>The modem is not ready: it is still starting, or mobile broadband is switched off.</source>
        <translation>The modem is not ready: it is still starting, or mobile broadband is switched off.</translation>
    </message>
    <message>
        <source>The code is wrong.</source>
        <translation>The code is wrong.</translation>
    </message>
    <message>
        <source>The SIM card is blocked and needs its PUK.</source>
        <translation>The SIM card is blocked and needs its PUK.</translation>
    </message>
    <message>
        <source>There is no SIM card in the modem.</source>
        <translation>There is no SIM card in the modem.</translation>
    </message>
    <message>
        <source>NetworkManager gave an answer that cannot be read.</source>
        <translation>NetworkManager gave an answer that cannot be read.</translation>
    </message>
    <message>
        <source>ModemManager gave an answer that cannot be read.</source>
        <translation>ModemManager gave an answer that cannot be read.</translation>
    </message>
    <message>
        <source>NetworkManager refused: %1</source>
        <translation>NetworkManager refused: %1</translation>
    </message>
    <message>
        <source>The modem refused: %1</source>
        <translation>The modem refused: %1</translation>
    </message>
    <message>
        <source>The profile needs a name.</source>
        <translation>The profile needs a name.</translation>
    </message>
    <message>
        <source>The APN may contain only letters, digits, dots, hyphens and underscores, at most 64 of them.</source>
        <translation>The APN may contain only letters, digits, dots, hyphens and underscores, at most 64 of them.</translation>
    </message>
    <message>
        <source>The user name must not be empty.</source>
        <translation>The user name must not be empty.</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>The password must not be empty.</translation>
    </message>
    <message>
        <source>NetworkManager does not know the way the password is to be kept.</source>
        <translation>NetworkManager does not know the way the password is to be kept.</translation>
    </message>
    <message>
        <source>The number to dial must not be empty.</source>
        <translation>The number to dial must not be empty.</translation>
    </message>
    <message>
        <source>The modem that the profile is bound to is not valid.</source>
        <translation>The modem that the profile is bound to is not valid.</translation>
    </message>
    <message>
        <source>The SIM card that the profile is bound to is not valid.</source>
        <translation>The SIM card that the profile is bound to is not valid.</translation>
    </message>
    <message>
        <source>The SIM operator that the profile is bound to is not valid: its code has 5 or 6 digits.</source>
        <translation>The SIM operator that the profile is bound to is not valid: its code has 5 or 6 digits.</translation>
    </message>
</context>
<context>
    <name>SystemMessaging</name>
    <message>
        <source>There is no modem to send the message with.</source>
        <translation>There is no modem to send the message with.</translation>
    </message>
    <message>
        <source>The modem went away before the message was sent.</source>
        <translation>The modem went away before the message was sent.</translation>
    </message>
    <message>
        <source>The message could not be deleted: %1</source>
        <translation>The message could not be deleted: %1</translation>
    </message>
    <message>
        <source>The messages on the modem could not be read: %1</source>
        <translation>The messages on the modem could not be read: %1</translation>
    </message>
    <message>
        <source>Some messages on the modem could not be read: %1</source>
        <translation>Some messages on the modem could not be read: %1</translation>
    </message>
    <message>
        <source>The system&apos;s policy does not allow you to use the modem&apos;s messages.</source>
        <translation>The system&apos;s policy does not allow you to use the modem&apos;s messages.</translation>
    </message>
    <message>
        <source>The modem is not ready for messages: it is still starting, or mobile broadband is switched off.</source>
        <translation>The modem is not ready for messages: it is still starting, or mobile broadband is switched off.</translation>
    </message>
    <message>
        <source>The modem service (ModemManager) is not running: messages appear once it runs and has found the modem.</source>
        <translation>The modem service (ModemManager) is not running: messages appear once it runs and has found the modem.</translation>
    </message>
</context>
<context>
    <name>SystemModem</name>
    <message>
        <source>The modem cannot use its SIM card. Check that it is inserted properly.</source>
        <translation>The modem cannot use its SIM card. Check that it is inserted properly.</translation>
    </message>
    <message>
        <source>The modem failed.</source>
        <translation>The modem failed.</translation>
    </message>
</context>
<context>
    <name>SystemNetworks</name>
    <message>
        <source>The modem went away during the scan.</source>
        <translation>The modem went away during the scan.</translation>
    </message>
    <message>
        <source>The modem went away during the registration.</source>
        <translation>The modem went away during the registration.</translation>
    </message>
    <message>
        <source>No modem found.</source>
        <translation>No modem found.</translation>
    </message>
    <message>
        <source>The system&apos;s policy does not allow you to choose the network.</source>
        <translation>The system&apos;s policy does not allow you to choose the network.</translation>
    </message>
    <message>
        <source>The network refused: %1</source>
        <translation>The network refused: %1</translation>
    </message>
    <message>
        <source>The SIM card is locked: unlock it to choose the network.</source>
        <translation>The SIM card is locked: unlock it to choose the network.</translation>
    </message>
    <message>
        <source>This modem cannot choose a network.</source>
        <translation>This modem cannot choose a network.</translation>
    </message>
</context>
<context>
    <name>SystemProfiles</name>
    <message>
        <source>The profile “%1” no longer exists.</source>
        <translation>The profile “%1” no longer exists.</translation>
    </message>
    <message>
        <source>The system&apos;s policy does not allow you to change connection profiles.</source>
        <translation>The system&apos;s policy does not allow you to change connection profiles.</translation>
    </message>
</context>
<context>
    <name>SystemSimPin</name>
    <message>
        <source>The PIN was wrong too often. The SIM card is blocked; enter its PUK.</source>
        <translation>The PIN was wrong too often. The SIM card is blocked; enter its PUK.</translation>
    </message>
    <message>
        <source>The PUK is wrong.</source>
        <translation>The PUK is wrong.</translation>
    </message>
    <message>
        <source>The PIN is wrong.</source>
        <translation>The PIN is wrong.</translation>
    </message>
    <message numerus="yes">
        <source>The PUK is wrong; %n tries left.</source>
        <translation>
            <numerusform>The PUK is wrong; %n try left.</numerusform>
            <numerusform>The PUK is wrong; %n tries left.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PIN is wrong; %n tries left.</source>
        <translation>
            <numerusform>The PIN is wrong; %n try left.</numerusform>
            <numerusform>The PIN is wrong; %n tries left.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemUssd</name>
    <message>
        <source>A USSD session is already open; end it first.</source>
        <translation>A USSD session is already open; end it first.</translation>
    </message>
    <message>
        <source>The network is not waiting for an answer.</source>
        <translation>The network is not waiting for an answer.</translation>
    </message>
    <message>
        <source>The network did not answer in time.</source>
        <translation>The network did not answer in time.</translation>
    </message>
    <message>
        <source>The system&apos;s policy does not allow you to send codes to the network.</source>
        <translation>The system&apos;s policy does not allow you to send codes to the network.</translation>
    </message>
    <message>
        <source>The modem is not ready: it has to be registered with the network.</source>
        <translation>The modem is not ready: it has to be registered with the network.</translation>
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
        <translation>Connected</translation>
    </message>
    <message>
        <source>&amp;Hide DialHarbor</source>
        <translation>&amp;Hide DialHarbor</translation>
    </message>
    <message>
        <source>&amp;Show DialHarbor</source>
        <translation>&amp;Show DialHarbor</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Messages (%n unread)</source>
        <translation>
            <numerusform>&amp;Messages (%n unread)</numerusform>
            <numerusform>&amp;Messages (%n unread)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>&amp;Messages</translation>
    </message>
    <message>
        <source>DialHarbor keeps running in the tray. Choose Quit in its menu to end it.</source>
        <translation>DialHarbor keeps running in the tray. Choose Quit in its menu to end it.</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>C&amp;ancel</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>SIM Card Blocked</source>
        <translation>SIM Card Blocked</translation>
    </message>
    <message>
        <source>SIM Card PIN</source>
        <translation>SIM Card PIN</translation>
    </message>
    <message>
        <source>The SIM card is blocked. Enter its PUK, which came with the card, and choose a new PIN.</source>
        <translation>The SIM card is blocked. Enter its PUK, which came with the card, and choose a new PIN.</translation>
    </message>
    <message>
        <source>The SIM card is locked. Enter its PIN to connect.</source>
        <translation>The SIM card is locked. Enter its PIN to connect.</translation>
    </message>
    <message>
        <source>The code was wrong.</source>
        <translation>The code was wrong.</translation>
    </message>
    <message numerus="yes">
        <source>%n tries left.</source>
        <translation>
            <numerusform>%n try left.</numerusform>
            <numerusform>%n tries left.</numerusform>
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
        <translation>&amp;New PIN:</translation>
    </message>
    <message>
        <source>&amp;Repeat new PIN:</source>
        <translation>&amp;Repeat new PIN:</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for a newer version.</source>
        <translation>Could not check for a newer version.</translation>
    </message>
    <message>
        <source>The running version &quot;%1&quot; is not a version number.</source>
        <translation>The running version &quot;%1&quot; is not a version number.</translation>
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
    <message>
        <source>Updates come with your system&apos;s packages.</source>
        <translation>Updates come with your system&apos;s packages.</translation>
    </message>
    <message>
        <source>Your system&apos;s software updater installs new versions of this program.</source>
        <translation>Your system&apos;s software updater installs new versions of this program.</translation>
    </message>
    <message>
        <source>The update server did not answer in time. Try again later.</source>
        <translation>The update server did not answer in time. Try again later.</translation>
    </message>
    <message>
        <source>The update server sent far more than a list of releases.</source>
        <translation>The update server sent far more than a list of releases.</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1). Try again later.</source>
        <translation>The update server answered with an error (HTTP %1). Try again later.</translation>
    </message>
    <message>
        <source>The update server&apos;s identity could not be verified.</source>
        <translation>The update server&apos;s identity could not be verified.</translation>
    </message>
    <message>
        <source>The update server sent the check elsewhere, where it cannot follow.</source>
        <translation>The update server sent the check elsewhere, where it cannot follow.</translation>
    </message>
    <message>
        <source>The update server cannot be reached. Check your internet connection.</source>
        <translation>The update server cannot be reached. Check your internet connection.</translation>
    </message>
    <message>
        <source>The update server&apos;s list of releases cannot be read. %1</source>
        <translation>The update server&apos;s list of releases cannot be read. %1</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Version %1 is available.</translation>
    </message>
</context>
<context>
    <name>UpdateCheckDialog</name>
    <message>
        <source>&amp;Open the download page</source>
        <translation>&amp;Open the download page</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Checking for a newer version…</source>
        <translation>Checking for a newer version…</translation>
    </message>
    <message>
        <source>Download page: %1</source>
        <translation>Download page: %1</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>The update settings cannot be saved in %1.</source>
        <translation>The update settings cannot be saved in %1.</translation>
    </message>
</context>
<context>
    <name>UpdateSettingsDialog</name>
    <message>
        <source>Check for a new version automatically</source>
        <translation>Check for a new version automatically</translation>
    </message>
    <message>
        <source>Update settings</source>
        <translation>Update settings</translation>
    </message>
    <message>
        <source>Interval in days:</source>
        <translation>Interval in days:</translation>
    </message>
</context>
<context>
    <name>UpdateSource</name>
    <message>
        <source>The address of the list of releases is not an http or https address: %1</source>
        <translation>The address of the list of releases is not an http or https address: %1</translation>
    </message>
    <message>
        <source>Updates of this program come with your system&apos;s packages; your system&apos;s software updater installs them.</source>
        <translation>Updates of this program come with your system&apos;s packages; your system&apos;s software updater installs them.</translation>
    </message>
    <message>
        <source>New versions are looked for in your provider&apos;s list of releases.</source>
        <translation>New versions are looked for in your provider&apos;s list of releases.</translation>
    </message>
</context>
<context>
    <name>UsageAllowance</name>
    <message>
        <source>The data allowance of %1 for this period is used up; the connection was ended.</source>
        <translation>The data allowance of %1 for this period is used up; the connection was ended.</translation>
    </message>
    <message>
        <source>The data allowance of %1 for this period is used up.</source>
        <translation>The data allowance of %1 for this period is used up.</translation>
    </message>
    <message>
        <source>The data allowance of %1 for this period is used up, and a connection would be ended at once. Raise the allowance, or let the connection go on past it, on the charge page.</source>
        <translation>The data allowance of %1 for this period is used up, and a connection would be ended at once. Raise the allowance, or let the connection go on past it, on the charge page.</translation>
    </message>
    <message>
        <source>%1 % of the data allowance of %2 for this period is used.</source>
        <translation>%1 % of the data allowance of %2 for this period is used.</translation>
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
        <translation>d MMM</translation>
    </message>
</context>
<context>
    <name>UsagePanel</name>
    <message>
        <source>%1 (%2 received, %3 sent)</source>
        <translation>%1 (%2 received, %3 sent)</translation>
    </message>
    <message>
        <source>The data used cannot be recorded: %1</source>
        <translation>The data used cannot be recorded: %1</translation>
    </message>
    <message>
        <source>Period %1 to %2:</source>
        <translation>Period %1 to %2:</translation>
    </message>
    <message>
        <source>The demo modem&apos;s traffic, counted apart from a real modem&apos;s.</source>
        <translation>The demo modem&apos;s traffic, counted apart from a real modem&apos;s.</translation>
    </message>
    <message>
        <source>%1 % of this period&apos;s allowance is used.</source>
        <translation>%1 % of this period&apos;s allowance is used.</translation>
    </message>
    <message>
        <source>The records could not be written to %1: %2</source>
        <translation>The records could not be written to %1: %2</translation>
    </message>
    <message>
        <source>Writing the records to %1…</source>
        <translation>Writing the records to %1…</translation>
    </message>
    <message>
        <source>The records were written to %1.</source>
        <translation>The records were written to %1.</translation>
    </message>
    <message>
        <source>Data used</source>
        <translation>Data used</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Today:</translation>
    </message>
    <message>
        <source>This period:</source>
        <translation>This period:</translation>
    </message>
    <message>
        <source>F&amp;rom – to:</source>
        <translation>F&amp;rom – to:</translation>
    </message>
    <message>
        <source>The last 30 days:</source>
        <translation>The last 30 days:</translation>
    </message>
    <message>
        <source>Data used per day over the last 30 days</source>
        <translation>Data used per day over the last 30 days</translation>
    </message>
    <message>
        <source>&amp;Allowance per period:</source>
        <translation>&amp;Allowance per period:</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Period &amp;starts on day:</source>
        <translation>Period &amp;starts on day:</translation>
    </message>
    <message>
        <source>&amp;Disconnect when the allowance is used up</source>
        <translation>&amp;Disconnect when the allowance is used up</translation>
    </message>
    <message>
        <source>&amp;Export as CSV…</source>
        <translation>&amp;Export as CSV…</translation>
    </message>
    <message>
        <source>The allowance cannot be saved in your settings.</source>
        <translation>The allowance cannot be saved in your settings.</translation>
    </message>
    <message>
        <source>Export the data used</source>
        <translation>Export the data used</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
</context>
<context>
    <name>UssdSession</name>
    <message>
        <source>The network refused the code.</source>
        <translation>The network refused the code.</translation>
    </message>
    <message>
        <source>The modem cannot send codes to the network.</source>
        <translation>The modem cannot send codes to the network.</translation>
    </message>
</context>
<context>
    <name>VCard</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>The file is larger than %1 MB.</translation>
    </message>
    <message>
        <source>Line %1 should begin a vCard (BEGIN:VCARD).</source>
        <translation>Line %1 should begin a vCard (BEGIN:VCARD).</translation>
    </message>
    <message>
        <source>Line %1 is not a vCard property.</source>
        <translation>Line %1 is not a vCard property.</translation>
    </message>
    <message>
        <source>Line %1 ends something other than a vCard.</source>
        <translation>Line %1 ends something other than a vCard.</translation>
    </message>
    <message>
        <source>Line %1 begins a vCard inside the one that begins on line %2.</source>
        <translation>Line %1 begins a vCard inside the one that begins on line %2.</translation>
    </message>
    <message>
        <source>The file ends inside the vCard that begins on line %1.</source>
        <translation>The file ends inside the vCard that begins on line %1.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>number</translation>
    </message>
    <message>
        <source>note</source>
        <translation>note</translation>
    </message>
    <message>
        <source>e-mail address</source>
        <translation>e-mail address</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>The vCard on line %1 is left out: it gives no version.</source>
        <translation>The vCard on line %1 is left out: it gives no version.</translation>
    </message>
    <message>
        <source>The vCard on line %1 is left out: it is of version %2; versions 2.1, 3.0 and 4.0 can be read.</source>
        <translation>The vCard on line %1 is left out: it is of version %2; versions 2.1, 3.0 and 4.0 can be read.</translation>
    </message>
    <message>
        <source>Line %1: the %2 is in an encoding that cannot be read (%3) and is left out.</source>
        <translation>Line %1: the %2 is in an encoding that cannot be read (%3) and is left out.</translation>
    </message>
    <message>
        <source>Line %1: the %2 is not %3 text and is left out.</source>
        <translation>Line %1: the %2 is not %3 text and is left out.</translation>
    </message>
    <message>
        <source>The vCard on line %1 is left out: its %2 is longer than %3 characters.</source>
        <translation>The vCard on line %1 is left out: its %2 is longer than %3 characters.</translation>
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
