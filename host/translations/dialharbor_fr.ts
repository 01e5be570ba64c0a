<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddrBookUIPlugin</name>
    <message>
        <source>IDS_PLUGIN_NAME</source>
        <extracomment>Name of the address book module</extracomment>
        <translation>Répertoire</translation>
    </message>
</context>
<context>
    <name>ApnDialog</name>
    <message>
        <source>Access point name</source>
        <translation>Point d’accès (APN)</translation>
    </message>
    <message>
        <source>The access point name (APN) of your operator, for example “internet”. It is in the operator&apos;s documents or on its web site.</source>
        <translation>Le point d’accès (APN) de votre opérateur, par exemple « internet ». Il figure dans les documents de l’opérateur ou sur son site web.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>The autostart entry %1 could not be removed.</source>
        <translation>L’entrée de démarrage automatique %1 n’a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>The autostart entry %1 could not be written.</source>
        <translation>L’entrée de démarrage automatique %1 n’a pas pu être écrite.</translation>
    </message>
</context>
<context>
    <name>ChargeCustomization</name>
    <message>
        <source>The operator&apos;s customization file gives no balance code (%1).</source>
        <translation>Le fichier de personnalisation de l’opérateur ne donne aucun code de consultation du solde (%1).</translation>
    </message>
    <message>
        <source>The balance code “%1” in the customization file is not a USSD code.</source>
        <translation>Le code de solde « %1 » du fichier de personnalisation n’est pas un code USSD.</translation>
    </message>
    <message>
        <source>The operator&apos;s customization file gives no top-up code (%1).</source>
        <translation>Le fichier de personnalisation de l’opérateur ne donne aucun code de recharge (%1).</translation>
    </message>
    <message>
        <source>The top-up code “%1” in the customization file is not a USSD code with one %2 in it.</source>
        <translation>Le code de recharge « %1 » du fichier de personnalisation n’est pas un code USSD contenant une seule fois %2.</translation>
    </message>
    <message>
        <source>The operator&apos;s customization file gives no address for this page (%1).</source>
        <translation>Le fichier de personnalisation de l’opérateur ne donne aucune adresse pour cette page (%1).</translation>
    </message>
    <message>
        <source>The address “%1” in the customization file is not a web address.</source>
        <translation>L’adresse « %1 » du fichier de personnalisation n’est pas une adresse web.</translation>
    </message>
</context>
<context>
    <name>ChargePage</name>
    <message>
        <source>The operator&apos;s pages</source>
        <translation>Pages de l’opérateur</translation>
    </message>
    <message>
        <source>Top-up page</source>
        <translation>Page de recharge</translation>
    </message>
    <message>
        <source>Tariffs</source>
        <translation>Tarifs</translation>
    </message>
</context>
<context>
    <name>ConnectionChecks</name>
    <message>
        <source>No modem found</source>
        <translation>Aucun modem trouvé</translation>
    </message>
    <message>
        <source>No modem was found. Plug in the modem and wait until the system has set it up, or try the demo modem: it only pretends to connect, and no data goes through it.</source>
        <translation>Aucun modem n’a été trouvé. Branchez le modem et attendez que le système l’ait configuré, ou essayez le modem de démonstration : il fait seulement semblant de se connecter et ne transmet aucune donnée.</translation>
    </message>
    <message>
        <source>Use the &amp;demo modem</source>
        <translation>Utiliser le modem de &amp;démonstration</translation>
    </message>
    <message>
        <source>Data allowance used up</source>
        <translation>Forfait de données épuisé</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Itinérance</translation>
    </message>
    <message>
        <source>The modem is on another operator&apos;s network than your SIM card&apos;s own. Data may cost much more there; your operator&apos;s tariff says how much.</source>
        <translation>Le modem est sur le réseau d’un autre opérateur que celui de votre carte SIM. Les données peuvent y coûter beaucoup plus cher ; le tarif de votre opérateur indique combien.</translation>
    </message>
    <message>
        <source>Connect &amp;anyway</source>
        <translation>Se connecter &amp;quand même</translation>
    </message>
</context>
<context>
    <name>ConnectionIndicator</name>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Connected, %1</source>
        <translation>Connecté, %1</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Déconnexion en cours…</translation>
    </message>
    <message>
        <source>Demo: %1</source>
        <translation>Démo : %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ConnectionProfile</name>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>Saisissez un nom pour le profil.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>Le nom est trop long : %1 caractères au plus.</translation>
    </message>
    <message>
        <source>The name contains a control character.</source>
        <translation>Le nom contient un caractère de contrôle.</translation>
    </message>
    <message>
        <source>Enter the access point name (APN) that your operator gives.</source>
        <translation>Saisissez le nom du point d’accès (APN) indiqué par votre opérateur.</translation>
    </message>
    <message>
        <source>The access point name is too long: at most %1 characters.</source>
        <translation>Le nom du point d’accès est trop long : %1 caractères au plus.</translation>
    </message>
    <message>
        <source>The access point name must not contain spaces.</source>
        <translation>Le nom du point d’accès ne doit pas contenir d’espaces.</translation>
    </message>
    <message>
        <source>The parts of the access point name between the dots must not be empty.</source>
        <translation>Les parties du nom du point d’accès entre les points ne doivent pas être vides.</translation>
    </message>
    <message>
        <source>The user name is too long: at most %1 characters.</source>
        <translation>Le nom d’utilisateur est trop long : %1 caractères au plus.</translation>
    </message>
    <message>
        <source>The user name contains a control character.</source>
        <translation>Le nom d’utilisateur contient un caractère de contrôle.</translation>
    </message>
    <message>
        <source>The password is too long: at most %1 characters.</source>
        <translation>Le mot de passe est trop long : %1 caractères au plus.</translation>
    </message>
    <message>
        <source>The password contains a control character.</source>
        <translation>Le mot de passe contient un caractère de contrôle.</translation>
    </message>
    <message>
        <source>The access point name may contain only letters A to Z, digits and the characters . - _, not “%1”.</source>
        <translation>Le nom du point d’accès ne peut contenir que les lettres A à Z, des chiffres et les caractères . - _, pas « %1 ».</translation>
    </message>
    <message>
        <source>&amp;Let the network choose</source>
        <translation>Laisser le &amp;réseau choisir</translation>
    </message>
    <message>
        <source>The modem takes the access point that the network offers. Not every network and modem can do this.</source>
        <translation>Le modem prend le point d’accès que propose le réseau. Tous les réseaux et modems n’en sont pas capables.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatusLabel</name>
    <message>
        <source>Connected for %1, %2 received, %3 sent</source>
        <translation>Connecté depuis %1, %2 reçus, %3 envoyés</translation>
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
        <translation>%1 (itinérance)</translation>
    </message>
</context>
<context>
    <name>ContactStore</name>
    <message>
        <source>The contact is no longer in the phonebook.</source>
        <translation>Le contact n’est plus dans le répertoire.</translation>
    </message>
    <message>
        <source>Enter a name for the contact.</source>
        <translation>Saisissez un nom pour le contact.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>its folder cannot be created</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>elle n’est pas ouverte</translation>
    </message>
    <message>
        <source>it cannot be renamed to %1</source>
        <translation>elle ne peut pas être renommée en %1</translation>
    </message>
    <message>
        <source>its schema version cannot be read</source>
        <translation>la version de son schéma est illisible</translation>
    </message>
    <message>
        <source>it was changed by a newer version of this program (schema %1, this one knows %2)</source>
        <translation>une version plus récente de ce programme l’a modifiée (schéma %1, celle-ci connaît %2)</translation>
    </message>
    <message>
        <source>The database %1 is in use by another program. Close that program or wait a moment, then try again.</source>
        <translation>La base de données %1 est utilisée par un autre programme. Fermez ce programme ou patientez un instant, puis réessayez.</translation>
    </message>
    <message>
        <source>The database %1 cannot be written (%2). Check the permissions of the file and its folder, or keep it aside and start a new one.</source>
        <translation>La base de données %1 ne peut pas être écrite (%2). Vérifiez les droits du fichier et de son dossier, ou mettez-la de côté et commencez-en une nouvelle.</translation>
    </message>
    <message>
        <source>The database %1 is damaged or is not a database (%2). You can keep it aside and start a new, empty one.</source>
        <translation>La base de données %1 est endommagée ou n’est pas une base de données (%2). Vous pouvez la mettre de côté et en commencer une nouvelle, vide.</translation>
    </message>
    <message>
        <source>The database %1 cannot be used: %2. Use the newer version, or keep the file aside and start a new one.</source>
        <translation>La base de données %1 est inutilisable : %2. Utilisez la version plus récente, ou mettez le fichier de côté et commencez-en un nouveau.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2.</source>
        <translation>La base de données %1 ne peut pas être ouverte : %2.</translation>
    </message>
    <message>
        <source>The database %1 reported an error: %2.</source>
        <translation>La base de données %1 signale une erreur : %2.</translation>
    </message>
    <message>
        <source>missing: %1</source>
        <translation>manquant : %1</translation>
    </message>
    <message>
        <source>changed: %1</source>
        <translation>modifié : %1</translation>
    </message>
    <message>
        <source>not ours: %1</source>
        <translation>étranger : %1</translation>
    </message>
    <message>
        <source>The database %1 was not made by this program, or another program changed it (%2). You can keep it aside and start a new, empty one.</source>
        <translation>La base de données %1 n’a pas été créée par ce programme, ou un autre programme l’a modifiée (%2). Vous pouvez la mettre de côté et en commencer une nouvelle, vide.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>the data allowance for this period is used up.</source>
        <translation>le forfait de données de cette période est épuisé.</translation>
    </message>
    <message>
        <source>The connection was lost.</source>
        <translation>La connexion a été perdue.</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>New message from %1</source>
        <translation>Nouveau message de %1</translation>
    </message>
    <message>
        <source>Data allowance</source>
        <translation>Forfait de données</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Connexion perdue</translation>
    </message>
    <message>
        <source>The mobile broadband connection ended unexpectedly.</source>
        <translation>La connexion haut débit mobile s’est terminée de façon inattendue.</translation>
    </message>
    <message>
        <source>The SIM card is blocked</source>
        <translation>La carte SIM est bloquée</translation>
    </message>
    <message>
        <source>The SIM card needs its PIN</source>
        <translation>La carte SIM demande son code PIN</translation>
    </message>
    <message>
        <source>Enter its PUK and a new PIN in DialHarbor to connect.</source>
        <translation>Saisissez son PUK et un nouveau code PIN dans DialHarbor pour vous connecter.</translation>
    </message>
    <message>
        <source>Enter it in DialHarbor to connect.</source>
        <translation>Saisissez-le dans DialHarbor pour vous connecter.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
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
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Start with the desktop session, in the tray</source>
        <translation>Démarrer avec la session, dans la zone de notification</translation>
    </message>
    <message>
        <source>Connect when the program starts</source>
        <translation>Se connecter au démarrage du programme</translation>
    </message>
    <message>
        <source>Reconnect when the link drops</source>
        <translation>Se reconnecter quand la liaison tombe</translation>
    </message>
    <message>
        <source>These settings could not be saved.</source>
        <translation>Ces réglages n’ont pas pu être enregistrés.</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>%1 is a folder, a device or a pipe, not a file. Choose a file name.</source>
        <translation>%1 est un dossier, un périphérique ou un tube, pas un fichier. Choisissez un nom de fichier.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Disconnect first to change the modem.</source>
        <translation>Déconnectez-vous d’abord pour changer de modem.</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>&amp;Modem to use:</source>
        <translation>&amp;Modem à utiliser :</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Lan&amp;guage of the program:</source>
        <translation>Lan&amp;gue du programme :</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Check for a new version a&amp;utomatically</source>
        <translation>&amp;Rechercher automatiquement une nouvelle version</translation>
    </message>
    <message>
        <source>&amp;Interval in days:</source>
        <translation>&amp;Intervalle en jours :</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens a menu beside the button:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;%2 opens this window.&lt;/li&gt;&lt;li&gt;%3 and %4 open the operator&apos;s web pages in your browser.&lt;/li&gt;&lt;li&gt;%5 asks whether a newer version of the program is available.&lt;/li&gt;&lt;li&gt;%6 sets whether and how often that is checked on its own.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;%1 ouvre un menu à côté du bouton :&lt;/p&gt;&lt;ul&gt;&lt;li&gt;%2 ouvre cette fenêtre.&lt;/li&gt;&lt;li&gt;%3 et %4 ouvrent les pages web de l&apos;opérateur dans votre navigateur.&lt;/li&gt;&lt;li&gt;%5 vérifie si une version plus récente du programme est disponible.&lt;/li&gt;&lt;li&gt;%6 règle si et à quelle fréquence cette vérification se fait d&apos;elle-même.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens the text messages: read the messages that the modem received, answer them, write new ones and send them. The toolbar shows how many are unread.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 ouvre les messages texte : lisez les messages reçus par le modem, répondez-y, rédigez-en de nouveaux et envoyez-les. La barre d&apos;outils indique combien sont non lus.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens the contacts kept on this computer: add, change and find them, write a message to one, and import or export them as vCard files. The main panel makes room for it; choose &lt;i&gt;Home&lt;/i&gt; in the toolbar to come back to the panel.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 ouvre les contacts enregistrés sur cet ordinateur : ajoutez-les, modifiez-les et recherchez-les, écrivez un message à l&apos;un d&apos;eux, importez-les ou exportez-les en fichiers vCard. Le panneau principal lui cède la place ; choisissez &lt;i&gt;Accueil&lt;/i&gt; dans la barre d&apos;outils pour revenir au panneau.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 asks the operator for the prepaid balance, tops it up with a voucher and shows how much data you have used, with a warning as you near your allowance. The operator&apos;s pages for topping up and for your tariff open in your browser.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 demande à l&apos;opérateur le solde du crédit prépayé, le recharge avec un coupon et affiche la quantité de données utilisée, avec un avertissement à l&apos;approche de votre forfait. Les pages de l&apos;opérateur pour la recharge et pour votre tarif s&apos;ouvrent dans votre navigateur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Press %1 on the main panel, or Ctrl+Return, to dial up through the modem. While the connection is set up, the indicator at the right of the toolbar reads &lt;i&gt;Connecting…&lt;/i&gt;; once it is up, the button reads %2 and the indicator shows how long you have been online. The status bar of the module pages also shows how much data was received and sent.&lt;/p&gt;&lt;p&gt;Press %2 to end the connection.&lt;/p&gt;&lt;p&gt;When connecting fails, the status bar and a message say why. Check that the modem is plugged in and mobile broadband is switched on, that the SIM card is unlocked, and that the connection profile holds your operator&apos;s access point name (APN); the operator&apos;s documents or web site give it. Then connect again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Appuyez sur %1 dans le panneau principal, ou sur Ctrl+Entrée, pour vous connecter par le modem. Pendant l&apos;établissement de la connexion, l&apos;indicateur à droite de la barre d&apos;outils affiche &lt;i&gt;Connexion en cours…&lt;/i&gt; ; une fois la connexion établie, le bouton devient %2 et l&apos;indicateur affiche depuis combien de temps vous êtes en ligne. La barre d&apos;état des pages des modules affiche aussi la quantité de données reçues et envoyées.&lt;/p&gt;&lt;p&gt;Appuyez sur %2 pour mettre fin à la connexion.&lt;/p&gt;&lt;p&gt;Quand la connexion échoue, la barre d&apos;état et un message disent pourquoi. Vérifiez que le modem est branché et le haut débit mobile activé, que la carte SIM est déverrouillée et que le profil de connexion contient le nom du point d&apos;accès (APN) de votre opérateur ; il figure dans ses documents ou sur son site web. Puis connectez-vous de nouveau.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 opens the settings: the connection profiles with their access point, user name and password, the choice of network, the PIN of the SIM card, and the modem, language and update settings.&lt;/p&gt;&lt;p&gt;The access point name (APN) is the name of your operator&apos;s gateway to the internet, such as &lt;i&gt;internet&lt;/i&gt;: it is in the papers that came with the SIM card and on the operator&apos;s web site. Without it the first connection asks for it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 ouvre les paramètres : les profils de connexion avec leur point d&apos;accès, leur nom d&apos;utilisateur et leur mot de passe, le choix du réseau, le code PIN de la carte SIM, ainsi que les réglages du modem, de la langue et des mises à jour.&lt;/p&gt;&lt;p&gt;Le nom du point d&apos;accès (APN) est le nom de la passerelle Internet de votre opérateur, par exemple &lt;i&gt;internet&lt;/i&gt; : il figure dans les documents fournis avec la carte SIM et sur le site web de l&apos;opérateur. S&apos;il manque, la première connexion le demande.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HostOptions</name>
    <message>
        <source>A connection manager for 3G modems.</source>
        <translation>Un gestionnaire de connexion pour modems 3G.</translation>
    </message>
    <message>
        <source>Load the plugins from &lt;dir&gt;/plugins instead of the installed ones.</source>
        <translation>Charger les plugins depuis &lt;dir&gt;/plugins au lieu de ceux installés.</translation>
    </message>
    <message>
        <source>Start in &lt;language&gt;: %1.</source>
        <translation>Démarrer en &lt;language&gt; : %1.</translation>
    </message>
    <message>
        <source>Render the window into the PNG &lt;file&gt; and exit, without a display.</source>
        <translation>Dessiner la fenêtre dans le fichier PNG &lt;file&gt; et quitter, sans écran.</translation>
    </message>
    <message>
        <source>Start with the connection up.</source>
        <translation>Démarrer avec la connexion établie.</translation>
    </message>
    <message>
        <source>Let the demo modem take &lt;ms&gt; milliseconds per connection step.</source>
        <translation>Faire durer chaque étape de connexion du modem de démonstration &lt;ms&gt; millisecondes.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argument inattendu : %1</translation>
    </message>
    <message>
        <source>Unknown language “%1”; choose one of en, de, fr.</source>
        <translation>Langue inconnue « %1 » ; choisissez en, de ou fr.</translation>
    </message>
    <message>
        <source>The size must look like 800x600, not “%1”.</source>
        <translation>La taille doit être de la forme 800x600, pas « %1 ».</translation>
    </message>
    <message>
        <source>The step interval must be a number of milliseconds, not “%1”.</source>
        <translation>L&apos;intervalle doit être un nombre de millisecondes, pas « %1 ».</translation>
    </message>
    <message>
        <source>Open the window at &lt;size&gt; pixels, written as 800x600.</source>
        <translation>Ouvrir la fenêtre en &lt;size&gt; pixels, écrit sous la forme 800x600.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show this help with the options of Qt that the host accepts, and exit.</source>
        <translation>Afficher cette aide avec les options de Qt acceptées par le programme, et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>The screenshot needs the name of a file to write.</source>
        <translation>La capture d’écran a besoin du nom du fichier à écrire.</translation>
    </message>
    <message>
        <source>Qt&apos;s own option, see the Qt documentation.</source>
        <translation>Option propre à Qt, voir la documentation de Qt.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation : %1 [options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>There is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); --screenshot &lt;file&gt; renders the window without one.</source>
        <translation>Il n’y a pas d’affichage où ouvrir la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n’est défini) ; --screenshot &lt;fichier&gt; dessine la fenêtre sans affichage.</translation>
    </message>
    <message>
        <source>Use the &lt;backend&gt; modem: auto (the system&apos;s modem when there is one, else the simulation), simulated or system; remembered.</source>
        <translation>Utiliser le modem &lt;backend&gt; : auto (le modem du système s’il y en a un, sinon la simulation), simulated ou system ; mémorisé.</translation>
    </message>
    <message>
        <source>Use the access point &lt;name&gt; when a connection profile has to be created; remembered.</source>
        <translation>Utiliser le point d’accès &lt;name&gt; quand un profil de connexion doit être créé ; mémorisé.</translation>
    </message>
    <message>
        <source>Unknown modem “%1”; choose one of auto, simulated, system.</source>
        <translation>Modem « %1 » inconnu ; choisissez auto, simulated ou system.</translation>
    </message>
    <message>
        <source>Start on the page of the &lt;module&gt;: %1.</source>
        <translation>Démarrer sur la page du module &lt;module&gt; : %1.</translation>
    </message>
    <message>
        <source>Unknown page “%1”; choose one of %2.</source>
        <translation>Page « %1 » inconnue ; choisissez parmi %2.</translation>
    </message>
    <message>
        <source>Also write the main panel&apos;s trace lines to the standard error output, where warnings and errors always go.</source>
        <translation>Écrire aussi les lignes de trace du panneau principal sur la sortie d’erreur standard, où vont toujours les avertissements et les erreurs.</translation>
    </message>
    <message>
        <source>Start in the tray with the window hidden, as when starting with the session; minimized where the desktop has no tray.</source>
        <translation>Démarrer dans la zone de notification, fenêtre masquée, comme au démarrage avec la session ; réduit là où le bureau n’en a pas.</translation>
    </message>
</context>
<context>
    <name>LanguageChangePlugin</name>
    <message>
        <source>IDS_MENU_HELPTOPICS</source>
        <extracomment>Help menu entry that opens the help window</extracomment>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>IDS_MENU_3GHOMESITE</source>
        <extracomment>Help menu entry that opens the operator&apos;s 3G home page</extracomment>
        <translation>Site web de l&apos;opérateur</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINESALESOFFICE</source>
        <extracomment>Help menu entry that opens the operator&apos;s online shop</extracomment>
        <translation>Boutique en ligne de l&apos;opérateur</translation>
    </message>
    <message>
        <source>IDS_TREE_CHECKNOW</source>
        <extracomment>Help menu entry that looks for a newer version now</extracomment>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINEUPDATE</source>
        <extracomment>Help menu entry that looks for a newer version (older menus)</extracomment>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>IDS_TREE_SETTINGS</source>
        <extracomment>Help menu entry that opens the settings of the update check</extracomment>
        <translation>Paramètres de mise à jour</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Unknown language “%1”.</source>
        <translation>Langue inconnue « %1 ».</translation>
    </message>
    <message>
        <source>The translation %1 cannot be read.</source>
        <translation>La traduction %1 est illisible.</translation>
    </message>
    <message>
        <source>The translation %1 is missing.</source>
        <translation>La traduction %1 est absente.</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>Your settings cannot be saved in %1.</source>
        <translation>Vos réglages ne peuvent pas être enregistrés dans %1.</translation>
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
        <translation>Barre d&apos;outils principale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Back to the main panel</source>
        <translation>Retour au panneau principal</translation>
    </message>
    <message>
        <source>&amp;Status bar</source>
        <translation>&amp;Barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;About DialHarbor</source>
        <translation>À &amp;propos de DialHarbor</translation>
    </message>
    <message>
        <source>About DialHarbor</source>
        <translation>À propos de DialHarbor</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;DialHarbor&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;A connection manager for 3G modems, built around its main panel plugin.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;DialHarbor&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Un gestionnaire de connexion pour modems 3G, construit autour de son plugin de panneau principal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Modem</source>
        <translation>&amp;Modem</translation>
    </message>
    <message>
        <source>&amp;Connection</source>
        <translation>&amp;Connexion</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>Se &amp;connecter</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>Se &amp;déconnecter</translation>
    </message>
    <message>
        <source>&amp;Cancel connecting</source>
        <translation>&amp;Annuler la connexion</translation>
    </message>
</context>
<context>
    <name>Messaging</name>
    <message>
        <source>Enter the number to send the message to.</source>
        <translation>Saisissez le numéro auquel envoyer le message.</translation>
    </message>
    <message>
        <source>The message is empty.</source>
        <translation>Le message est vide.</translation>
    </message>
    <message>
        <source>No modem is connected; messages appear once one is.</source>
        <translation>Aucun modem n’est branché ; les messages apparaîtront dès qu’il y en aura un.</translation>
    </message>
    <message>
        <source>This modem cannot send or receive text messages.</source>
        <translation>Ce modem ne peut ni envoyer ni recevoir de SMS.</translation>
    </message>
    <message>
        <source>The SIM card is locked: unlock it to read and send messages.</source>
        <translation>La carte SIM est verrouillée : déverrouillez-la pour lire et envoyer des messages.</translation>
    </message>
</context>
<context>
    <name>ModemDialogs</name>
    <message>
        <source>The list of mobile broadband providers has no access point for the network of your SIM card (%1).</source>
        <translation>La liste des opérateurs mobiles n’a aucun point d’accès pour le réseau de votre carte SIM (%1).</translation>
    </message>
    <message>
        <source>Connecting with the access point “%1” of %2 from the list of mobile broadband providers.</source>
        <translation>Connexion par le point d’accès « %1 » de %2, d’après la liste des opérateurs mobiles.</translation>
    </message>
    <message>
        <source>Mobile Broadband Off</source>
        <translation>Haut débit mobile désactivé</translation>
    </message>
    <message>
        <source>Mobile broadband is switched off on this computer. Switch it on?</source>
        <translation>Le haut débit mobile est désactivé sur cet ordinateur. L’activer ?</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>The choice of modem could not be saved.</source>
        <translation>Le choix du modem n’a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>ModemSettings</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatique</translation>
    </message>
    <message>
        <source>&amp;Demo modem</source>
        <translation>Modem de &amp;démonstration</translation>
    </message>
    <message>
        <source>S&amp;ystem modem</source>
        <translation>Modem du s&amp;ystème</translation>
    </message>
</context>
<context>
    <name>ModuleCatalog</name>
    <message>
        <source>Text messages sent and received through the modem: the inbox, the sent messages and the drafts, and a form to write a new message.</source>
        <translation>Les messages texte envoyés et reçus par le modem : la boîte de réception, les messages envoyés et les brouillons, et un formulaire pour écrire un nouveau message.</translation>
    </message>
    <message>
        <source>The contacts stored on the SIM card and on this computer, to pick a recipient for a message or to copy contacts between the two.</source>
        <translation>Les contacts enregistrés sur la carte SIM et sur cet ordinateur, pour choisir le destinataire d&apos;un message ou copier des contacts de l&apos;un à l&apos;autre.</translation>
    </message>
    <message>
        <source>The operator&apos;s pages for topping up the prepaid credit and for checking the balance and the tariff.</source>
        <translation>Les pages de l&apos;opérateur pour recharger le crédit prépayé et consulter le solde et le tarif.</translation>
    </message>
    <message>
        <source>The connection profiles with access point, user name and password, the choice of network and the PIN of the SIM card.</source>
        <translation>Les profils de connexion avec point d&apos;accès, nom d&apos;utilisateur et mot de passe, le choix du réseau et le code PIN de la carte SIM.</translation>
    </message>
</context>
<context>
    <name>ModulePages</name>
    <message>
        <source>New message from %1</source>
        <translation>Nouveau message de %1</translation>
    </message>
</context>
<context>
    <name>NetworkSection</name>
    <message>
        <source>No network was found.</source>
        <translation>Aucun réseau n’a été trouvé.</translation>
    </message>
    <message numerus="yes">
        <source>%n networks found.</source>
        <translation>
            <numerusform>%n réseau trouvé.</numerusform>
            <numerusform>%n réseaux trouvés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The scan failed: %1</source>
        <translation>La recherche a échoué : %1</translation>
    </message>
    <message>
        <source>The modem chooses the network itself.</source>
        <translation>Le modem choisit lui-même le réseau.</translation>
    </message>
    <message>
        <source>Registered on the chosen network.</source>
        <translation>Inscrit sur le réseau choisi.</translation>
    </message>
    <message>
        <source>The registration failed: %1</source>
        <translation>L’inscription a échoué : %1</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Opérateur :</translation>
    </message>
    <message>
        <source>Technology:</source>
        <translation>Technologie :</translation>
    </message>
    <message>
        <source>Signal:</source>
        <translation>Signal :</translation>
    </message>
    <message>
        <source>Choose the network &amp;automatically</source>
        <translation>Choisir le réseau a&amp;utomatiquement</translation>
    </message>
    <message>
        <source>Use the network chosen from the lis&amp;t</source>
        <translation>Utiliser le réseau choisi dans la lis&amp;te</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technologie</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Disponibilité</translation>
    </message>
    <message>
        <source>&amp;Search for networks</source>
        <translation>&amp;Rechercher les réseaux</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Register</source>
        <translation>&amp;Inscrire</translation>
    </message>
    <message>
        <source>not registered</source>
        <translation>non inscrit</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Searching for networks; this can take a minute or two…</source>
        <translation>Recherche des réseaux ; cela peut prendre une minute ou deux…</translation>
    </message>
    <message>
        <source>The search was cancelled.</source>
        <translation>La recherche a été annulée.</translation>
    </message>
    <message>
        <source>Registering on %1…</source>
        <translation>Inscription sur %1…</translation>
    </message>
    <message>
        <source>Registering automatically…</source>
        <translation>Inscription automatique…</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponible</translation>
    </message>
    <message>
        <source>current</source>
        <translation>actuel</translation>
    </message>
    <message>
        <source>Networks found</source>
        <translation>Réseaux trouvés</translation>
    </message>
    <message>
        <source>Searching for networks</source>
        <translation>Recherche des réseaux</translation>
    </message>
    <message>
        <source>A forbidden network: your SIM card&apos;s operator does not let you use it.</source>
        <translation>Un réseau interdit : l’opérateur de votre carte SIM ne vous permet pas de l’utiliser.</translation>
    </message>
    <message>
        <source>not allowed</source>
        <translation>non autorisé</translation>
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
        <translation>Forfait de données</translation>
    </message>
    <message>
        <source>No web browser</source>
        <translation>Aucun navigateur web</translation>
    </message>
    <message>
        <source>No web browser could be started for this address. You can copy it and open it yourself:</source>
        <translation>Aucun navigateur web n’a pu être lancé pour cette adresse. Vous pouvez la copier et l’ouvrir vous-même :</translation>
    </message>
    <message>
        <source>There is no module named “%1”.</source>
        <translation>Aucun module ne s&apos;appelle « %1 ».</translation>
    </message>
</context>
<context>
    <name>PanelHost</name>
    <message>
        <source>The main panel %1 could not set itself up.</source>
        <translation>Le panneau principal %1 n&apos;a pas pu s&apos;initialiser.</translation>
    </message>
    <message>
        <source>The main panel %1 has no window to show.</source>
        <translation>Le panneau principal %1 n&apos;a aucune fenêtre à afficher.</translation>
    </message>
</context>
<context>
    <name>PanelPlugin</name>
    <message>
        <source>The main panel %1 could not be loaded: %2</source>
        <translation>Le panneau principal %1 n&apos;a pas pu être chargé : %2</translation>
    </message>
    <message>
        <source>%1 is not the main panel: it lacks the interface %2.</source>
        <translation>%1 n&apos;est pas le panneau principal : l&apos;interface %2 lui manque.</translation>
    </message>
</context>
<context>
    <name>PhoneNumber</name>
    <message>
        <source>“%1” is not a phone number: use digits, with a + in front for an international number.</source>
        <translation>« %1 » n’est pas un numéro de téléphone : utilisez des chiffres, précédés d’un + pour un numéro international.</translation>
    </message>
</context>
<context>
    <name>PhonebookPage</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Nothing was imported from %1. %2</source>
        <translation>Rien n’a été importé depuis %1. %2</translation>
    </message>
    <message>
        <source>Left out, as the phonebook does not keep them: %1.</source>
        <translation>Laissés de côté, car le répertoire ne les conserve pas : %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>%1 is saved.</source>
        <translation>%1 est enregistré.</translation>
    </message>
    <message>
        <source>Delete contact</source>
        <translation>Supprimer le contact</translation>
    </message>
    <message>
        <source>Delete %1 from the phonebook?</source>
        <translation>Supprimer %1 du répertoire ?</translation>
    </message>
    <message>
        <source>%1 is deleted.</source>
        <translation>%1 est supprimé.</translation>
    </message>
    <message>
        <source>The contact has no number to write to.</source>
        <translation>Le contact n’a aucun numéro auquel écrire.</translation>
    </message>
    <message>
        <source>Import contacts</source>
        <translation>Importer des contacts</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard);;All files (*)</source>
        <translation>Fichiers vCard (*.vcf *.vcard);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export contacts</source>
        <translation>Exporter les contacts</translation>
    </message>
    <message>
        <source>contacts</source>
        <translation>contacts</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>Fichiers vCard (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>The old database is kept as %1; the phonebook starts empty.</source>
        <translation>L’ancienne base de données est conservée sous %1 ; le répertoire repart vide.</translation>
    </message>
    <message>
        <source>Try &amp;again</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Keep aside and start new</source>
        <translation>&amp;Mettre de côté et recommencer</translation>
    </message>
    <message>
        <source>Search by name or number</source>
        <translation>Rechercher par nom ou numéro</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>N&amp;umbers:</source>
        <translation>N&amp;uméros :</translation>
    </message>
    <message>
        <source>One number per line</source>
        <translation>Un numéro par ligne</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>N&amp;ote :</translation>
    </message>
    <message>
        <source>New con&amp;tact</source>
        <translation>Nouveau con&amp;tact</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Enre&amp;gistrer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Write message</source>
        <translation>Écrire un &amp;message</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Save the new contact?</source>
        <translation>Enregistrer le nouveau contact ?</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message numerus="yes">
        <source>Imported %Ln contact(s) from %1.</source>
        <translation>
            <numerusform>%Ln contact importé depuis %1.</numerusform>
            <numerusform>%Ln contacts importés depuis %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln number(s) left out that are not phone numbers.</source>
        <translation>
            <numerusform>%Ln numéro laissé de côté, qui n’est pas un numéro de téléphone.</numerusform>
            <numerusform>%Ln numéros laissés de côté, qui ne sont pas des numéros de téléphone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln contact(s) to %1.</source>
        <translation>
            <numerusform>%Ln contact exporté vers %1.</numerusform>
            <numerusform>%Ln contacts exportés vers %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported from %1.</source>
        <translation>Rien n’a été importé depuis %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the phonebook gained what they lacked.</source>
        <translation>
            <numerusform>%n contact déjà dans le répertoire a été complété.</numerusform>
            <numerusform>%n contacts déjà dans le répertoire ont été complétés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the phonebook skipped.</source>
        <translation>
            <numerusform>%n contact déjà dans le répertoire a été ignoré.</numerusform>
            <numerusform>%n contacts déjà dans le répertoire ont été ignorés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>E-&amp;mail:</source>
        <translation>Cou&amp;rriel :</translation>
    </message>
    <message>
        <source>One address per line</source>
        <translation>Une adresse par ligne</translation>
    </message>
</context>
<context>
    <name>PrepaidPanel</name>
    <message>
        <source>Asking the network…</source>
        <translation>Interrogation du réseau…</translation>
    </message>
    <message>
        <source>A voucher number has only digits, at least six of them.</source>
        <translation>Un numéro de coupon ne contient que des chiffres, au moins six.</translation>
    </message>
    <message>
        <source>The session was ended.</source>
        <translation>La session a été terminée.</translation>
    </message>
    <message>
        <source>Prepaid account</source>
        <translation>Compte prépayé</translation>
    </message>
    <message>
        <source>Check balance</source>
        <translation>Consulter le solde</translation>
    </message>
    <message>
        <source>Voucher &amp;number:</source>
        <translation>&amp;Numéro du coupon :</translation>
    </message>
    <message>
        <source>The digits on the voucher</source>
        <translation>Les chiffres du coupon</translation>
    </message>
    <message>
        <source>Top up</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Votre choix</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Terminer la session</translation>
    </message>
    <message>
        <source>The network waits for your choice from its menu. Send it, or end the session; Check balance and Top up end it too.</source>
        <translation>Le réseau attend votre choix dans son menu. Envoyez-le ou terminez la session ; « Consulter le solde » et « Recharger » la terminent aussi.</translation>
    </message>
    <message>
        <source>&amp;Other code:</source>
        <translation>Au&amp;tre code :</translation>
    </message>
    <message>
        <source>For example *100#</source>
        <translation>Par exemple *100#</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Envoyer le code</translation>
    </message>
    <message>
        <source>The codes of %1 from the list of mobile broadband providers, as the operator&apos;s customization file gives none.</source>
        <translation>Les codes de %1 d’après la liste des opérateurs mobiles, car le fichier de personnalisation de l’opérateur n’en donne pas.</translation>
    </message>
    <message>
        <source>A service code has only digits, * and #, starts with * or # and ends with #, for example *100#.</source>
        <translation>Un code de service ne contient que des chiffres, * et #, commence par * ou # et finit par #, par exemple *100#.</translation>
    </message>
    <message>
        <source>A service code of your operator, also called a USSD code, such as *100# for the balance. The network answers it in a message.</source>
        <translation>Un code de service de votre opérateur, aussi appelé code USSD, comme *100# pour le solde. Le réseau y répond par un message.</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>The password is asked for each time you connect and is not saved. Type one here to keep it.</source>
        <translation>Le mot de passe est demandé à chaque connexion et n&apos;est pas enregistré. Saisissez-en un ici pour le conserver.</translation>
    </message>
    <message>
        <source>This profile is set to need no password. Type one here to keep it.</source>
        <translation>Ce profil est réglé pour se passer de mot de passe. Saisissez-en un ici pour le conserver.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nom d’&amp;utilisateur :</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <source>There is already a profile named “%1”.</source>
        <translation>Il existe déjà un profil nommé « %1 ».</translation>
    </message>
    <message>
        <source>Enter the password again to change where it is kept.</source>
        <translation>Saisissez à nouveau le mot de passe pour changer l’endroit où il est conservé.</translation>
    </message>
    <message>
        <source>Left empty, the password stays as it is</source>
        <translation>Laissé vide, le mot de passe reste tel quel</translation>
    </message>
    <message>
        <source>Choose from the Pro&amp;vider List…</source>
        <translation>Choisir dans la &amp;liste des opérateurs…</translation>
    </message>
    <message>
        <source>Keep the password in the system&apos;s settings</source>
        <translation>Conserver le mot de passe dans les réglages du système</translation>
    </message>
    <message>
        <source>Otherwise your desktop keeps the password in your key ring, its password store, and asks for it when it has none.</source>
        <translation>Sinon, votre bureau conserve le mot de passe dans votre trousseau, son coffre à mots de passe, et le demande s’il n’en a pas.</translation>
    </message>
    <message>
        <source>The access point name (APN) that your operator gives, such as internet.example.com. Help says where to find it.</source>
        <translation>Le nom du point d’accès (APN) que donne votre opérateur, par exemple internet.example.com. L’aide indique où le trouver.</translation>
    </message>
    <message>
        <source>&amp;Access point:</source>
        <translation>&amp;Point d’accès :</translation>
    </message>
</context>
<context>
    <name>ProfilesSection</name>
    <message>
        <source>The profile was deleted.</source>
        <translation>Le profil a été supprimé.</translation>
    </message>
    <message>
        <source>The connection profiles hold the access point (APN) and, where the operator asks for one, the login. The profile marked as in use is the one the connect button dials.</source>
        <translation>Les profils de connexion contiennent le point d’accès (APN) et, si l’opérateur en demande un, l’identifiant. Le profil marqué comme utilisé est celui que compose le bouton de connexion.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Access point</source>
        <translation>Point d’accès</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>A&amp;jouter…</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>&amp;Modifier…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Use for connecting</source>
        <translation>&amp;Utiliser pour la connexion</translation>
    </message>
    <message>
        <source>%1 (in use)</source>
        <translation>%1 (utilisé)</translation>
    </message>
    <message>
        <source>Mobile broadband</source>
        <translation>Haut débit mobile</translation>
    </message>
    <message>
        <source>Adding the profile “%1”…</source>
        <translation>Ajout du profil « %1 »…</translation>
    </message>
    <message>
        <source>Saving the profile “%1”…</source>
        <translation>Enregistrement du profil « %1 »…</translation>
    </message>
    <message>
        <source>The profile was saved.</source>
        <translation>Le profil a été enregistré.</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Delete the profile “%1”?</source>
        <translation>Supprimer le profil « %1 » ?</translation>
    </message>
    <message>
        <source>Connection profiles</source>
        <translation>Profils de connexion</translation>
    </message>
    <message>
        <source>Chosen by the network</source>
        <translation>Choisi par le réseau</translation>
    </message>
</context>
<context>
    <name>ProviderChoice</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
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
        <translation>Choisir votre opérateur</translation>
    </message>
    <message>
        <source>Several providers use the network of your SIM card (%1). Choose yours and its access point:</source>
        <translation>Plusieurs opérateurs utilisent le réseau de votre carte SIM (%1). Choisissez le vôtre et son point d’accès :</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <source>&amp;Other access point…</source>
        <translation>&amp;Autre point d’accès…</translation>
    </message>
</context>
<context>
    <name>ProviderDatabase</name>
    <message>
        <source>The mobile broadband provider list %1 does not exist. Install the package mobile-broadband-provider-info to have it.</source>
        <translation>La liste des opérateurs mobiles %1 n’existe pas. Installez le paquet mobile-broadband-provider-info pour l’obtenir.</translation>
    </message>
    <message>
        <source>The mobile broadband provider list %1 cannot be read: %2</source>
        <translation>La liste des opérateurs mobiles %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>The mobile broadband provider list %1 is too large.</source>
        <translation>La liste des opérateurs mobiles %1 est trop volumineuse.</translation>
    </message>
    <message>
        <source>The mobile broadband provider list %1 is damaged: %2</source>
        <translation>La liste des opérateurs mobiles %1 est endommagée : %2</translation>
    </message>
</context>
<context>
    <name>ProviderListDialog</name>
    <message>
        <source>Reading the list of mobile broadband providers…</source>
        <translation>Lecture de la liste des opérateurs mobiles…</translation>
    </message>
    <message>
        <source>Provider List</source>
        <translation>Liste des opérateurs</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Pays :</translation>
    </message>
    <message>
        <source>P&amp;rovider:</source>
        <translation>&amp;Opérateur :</translation>
    </message>
    <message>
        <source>&amp;Access point:</source>
        <translation>&amp;Point d’accès :</translation>
    </message>
</context>
<context>
    <name>ProviderReader</name>
    <message>
        <source>This is not a mobile broadband provider list of format 2.0.</source>
        <translation>Ce n’est pas une liste d’opérateurs mobiles au format 2.0.</translation>
    </message>
    <message>
        <source>The list names no provider.</source>
        <translation>La liste ne nomme aucun opérateur.</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (ligne %2, colonne %3)</translation>
    </message>
</context>
<context>
    <name>Reconnector</name>
    <message>
        <source>Not connecting at the start: %1</source>
        <translation>Pas de connexion au démarrage : %1</translation>
    </message>
    <message>
        <source>The connection was lost and is not made again: %1</source>
        <translation>La connexion a été perdue et n’est pas rétablie : %1</translation>
    </message>
    <message>
        <source>The connection is back.</source>
        <translation>La connexion est rétablie.</translation>
    </message>
    <message>
        <source>The connection is not made again: %1</source>
        <translation>La connexion n’est pas rétablie : %1</translation>
    </message>
    <message numerus="yes">
        <source>The connection could not be made again after %n attempts; it stays down.</source>
        <translation>
            <numerusform>La connexion n’a pas pu être rétablie après %n tentative ; elle reste coupée.</numerusform>
            <numerusform>La connexion n’a pas pu être rétablie après %n tentatives ; elle reste coupée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection is down; connecting again in %n seconds.</source>
        <translation>
            <numerusform>La connexion est coupée ; nouvelle tentative dans %n seconde.</numerusform>
            <numerusform>La connexion est coupée ; nouvelle tentative dans %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>the SIM card is locked; enter its PIN to connect.</source>
        <translation>la carte SIM est verrouillée ; saisissez son code PIN pour vous connecter.</translation>
    </message>
    <message>
        <source>the network refused the modem, as where roaming is not allowed.</source>
        <translation>le réseau a refusé le modem, comme là où l’itinérance n’est pas permise.</translation>
    </message>
</context>
<context>
    <name>ReleaseFeed</name>
    <message>
        <source>The list of releases is too large.</source>
        <translation>La liste des versions est trop volumineuse.</translation>
    </message>
    <message>
        <source>A document type declaration is not allowed.</source>
        <translation>Une déclaration de type de document n’est pas autorisée.</translation>
    </message>
    <message>
        <source>The list of releases is damaged at line %1: %2</source>
        <translation>La liste des versions est endommagée à la ligne %1 : %2</translation>
    </message>
    <message>
        <source>The file is not a list of releases.</source>
        <translation>Le fichier n’est pas une liste de versions.</translation>
    </message>
    <message>
        <source>The list of releases names no stable version.</source>
        <translation>La liste des versions ne nomme aucune version stable.</translation>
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
        <translation>La capture d&apos;écran %1 n&apos;a pas pu être écrite.</translation>
    </message>
</context>
<context>
    <name>SettingUIPlugin</name>
    <message>
        <source>IDS_PLUGIN_NAME</source>
        <extracomment>Name of the settings module</extracomment>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>SIM PIN</source>
        <translation>PIN de la SIM</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>SimPin</name>
    <message>
        <source>Enter the PIN.</source>
        <translation>Saisissez le code PIN.</translation>
    </message>
    <message>
        <source>A PIN has digits only.</source>
        <translation>Un code PIN ne contient que des chiffres.</translation>
    </message>
    <message>
        <source>A PIN has 4 to 8 digits.</source>
        <translation>Un code PIN a de 4 à 8 chiffres.</translation>
    </message>
    <message>
        <source>Enter the PUK.</source>
        <translation>Saisissez le code PUK.</translation>
    </message>
    <message>
        <source>A PUK has 8 digits.</source>
        <translation>Un code PUK a 8 chiffres.</translation>
    </message>
    <message>
        <source>The SIM card is blocked. Enter its PUK and a new PIN.</source>
        <translation>La carte SIM est bloquée. Saisissez son code PUK et un nouveau code PIN.</translation>
    </message>
    <message>
        <source>The two new PINs differ.</source>
        <translation>Les deux nouveaux codes PIN diffèrent.</translation>
    </message>
</context>
<context>
    <name>SimPinSection</name>
    <message>
        <source>The SIM card now asks for its PIN when the modem starts.</source>
        <translation>La carte SIM demande désormais son code PIN au démarrage du modem.</translation>
    </message>
    <message>
        <source>The SIM card no longer asks for its PIN.</source>
        <translation>La carte SIM ne demande plus son code PIN.</translation>
    </message>
    <message>
        <source>The PIN was changed.</source>
        <translation>Le code PIN a été modifié.</translation>
    </message>
    <message>
        <source>The SIM card is unblocked and has its new PIN.</source>
        <translation>La carte SIM est débloquée et a son nouveau code PIN.</translation>
    </message>
    <message>
        <source>PIN at start</source>
        <translation>Code PIN au démarrage</translation>
    </message>
    <message>
        <source>&amp;Ask for the PIN when the modem starts</source>
        <translation>&amp;Demander le code PIN au démarrage du modem</translation>
    </message>
    <message>
        <source>Current &amp;PIN:</source>
        <translation>Code &amp;PIN actuel :</translation>
    </message>
    <message>
        <source>Appl&amp;y</source>
        <translation>Appli&amp;quer</translation>
    </message>
    <message>
        <source>Change the PIN</source>
        <translation>Modifier le code PIN</translation>
    </message>
    <message>
        <source>C&amp;urrent PIN:</source>
        <translation>Code PIN ac&amp;tuel :</translation>
    </message>
    <message>
        <source>&amp;New PIN:</source>
        <translation>&amp;Nouveau code PIN :</translation>
    </message>
    <message>
        <source>&amp;Repeat the new PIN:</source>
        <translation>&amp;Répéter le nouveau code PIN :</translation>
    </message>
    <message>
        <source>Chan&amp;ge PIN</source>
        <translation>&amp;Modifier le code PIN</translation>
    </message>
    <message>
        <source>Unblock the SIM card</source>
        <translation>Débloquer la carte SIM</translation>
    </message>
    <message>
        <source>P&amp;UK:</source>
        <translation>P&amp;UK :</translation>
    </message>
    <message>
        <source>N&amp;ew PIN:</source>
        <translation>Nou&amp;veau code PIN :</translation>
    </message>
    <message>
        <source>Rep&amp;eat the new PIN:</source>
        <translation>Répé&amp;ter le nouveau code PIN :</translation>
    </message>
    <message>
        <source>Un&amp;block</source>
        <translation>&amp;Débloquer</translation>
    </message>
    <message>
        <source>No SIM card found.</source>
        <translation>Aucune carte SIM trouvée.</translation>
    </message>
    <message numerus="yes">
        <source>The SIM card is blocked. Enter the PUK from your operator; %n tries left.</source>
        <translation>
            <numerusform>La carte SIM est bloquée. Saisissez le code PUK de votre opérateur ; %n essai restant.</numerusform>
            <numerusform>La carte SIM est bloquée. Saisissez le code PUK de votre opérateur ; %n essais restants.</numerusform>
        </translation>
    </message>
    <message>
        <source>The SIM card is blocked. Enter the PUK from your operator.</source>
        <translation>La carte SIM est bloquée. Saisissez le code PUK de votre opérateur.</translation>
    </message>
    <message>
        <source>The SIM card asks for its PIN when the modem starts.</source>
        <translation>La carte SIM demande son code PIN au démarrage du modem.</translation>
    </message>
    <message>
        <source>The SIM card does not ask for a PIN.</source>
        <translation>La carte SIM ne demande pas de code PIN.</translation>
    </message>
    <message numerus="yes">
        <source>%n PIN tries left.</source>
        <translation>
            <numerusform>%n essai de code PIN restant.</numerusform>
            <numerusform>%n essais de code PIN restants.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SimulatedBackend</name>
    <message>
        <source>Demo modem (no modem found)</source>
        <translation>Modem de démonstration (aucun modem trouvé)</translation>
    </message>
    <message>
        <source>Demo modem</source>
        <translation>Modem de démonstration</translation>
    </message>
</context>
<context>
    <name>SimulatedMessaging</name>
    <message>
        <source>The network refused the message: %1</source>
        <translation>Le réseau a refusé le message : %1</translation>
    </message>
    <message>
        <source>Welcome to DialHarbor! This is the demo modem, which stands in while no modem is found: its connection, messages and balance are made up. With a real modem, the messages you receive appear here.</source>
        <translation>Bienvenue dans DialHarbor ! Voici le modem de démonstration, qui le remplace tant qu’aucun modem n’est trouvé : sa connexion, ses messages et son solde sont inventés. Avec un vrai modem, les messages que vous recevez apparaissent ici.</translation>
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
        <translation>Le réseau a refusé l’inscription.</translation>
    </message>
    <message>
        <source>No network with the code %1 was found.</source>
        <translation>Aucun réseau avec le code %1 n’a été trouvé.</translation>
    </message>
</context>
<context>
    <name>SimulatedProfiles</name>
    <message>
        <source>The profile cannot be saved in %1.</source>
        <translation>Le profil ne peut pas être enregistré dans %1.</translation>
    </message>
</context>
<context>
    <name>SimulatedSimPin</name>
    <message>
        <source>The SIM card is blocked. Enter its PUK.</source>
        <translation>La carte SIM est bloquée. Saisissez son code PUK.</translation>
    </message>
    <message>
        <source>The PIN was wrong too often. The SIM card is blocked; enter its PUK.</source>
        <translation>Le code PIN a été erroné trop souvent. La carte SIM est bloquée ; saisissez son code PUK.</translation>
    </message>
    <message numerus="yes">
        <source>The PIN is wrong; %n tries left.</source>
        <translation>
            <numerusform>Le code PIN est erroné ; %n essai restant.</numerusform>
            <numerusform>Le code PIN est erroné ; %n essais restants.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch the PIN check on before changing the PIN.</source>
        <translation>Activez la demande du code PIN avant de le modifier.</translation>
    </message>
</context>
<context>
    <name>SimulatedUssd</name>
    <message>
        <source>A USSD session is already open; end it first.</source>
        <translation>Une session USSD est déjà ouverte ; terminez-la d’abord.</translation>
    </message>
    <message>
        <source>Your account was topped up by %1 EUR.</source>
        <translation>Votre compte a été rechargé de %1 EUR.</translation>
    </message>
    <message>
        <source>The network is not waiting for an answer.</source>
        <translation>Le réseau n’attend pas de réponse.</translation>
    </message>
    <message>
        <source>Your tariff: Prepaid Basic, 0.09 EUR per MB.</source>
        <translation>Votre tarif : Prepaid Basic, 0.09 EUR par Mo.</translation>
    </message>
    <message>
        <source>Thank you. Goodbye.</source>
        <translation>Merci. Au revoir.</translation>
    </message>
    <message>
        <source>Unknown choice.</source>
        <translation>Choix inconnu.</translation>
    </message>
    <message>
        <source>Your balance is %1 EUR.</source>
        <translation>Votre solde est de %1 EUR.</translation>
    </message>
    <message>
        <source>1 Tariff
2 Balance
0 End</source>
        <translation>1 Tarif
2 Solde
0 Fin</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The lock file %1 cannot be written.</source>
        <translation>Le fichier de verrou %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>DialHarbor is already running, but does not answer (%1).</source>
        <translation>DialHarbor est déjà lancé, mais ne répond pas (%1).</translation>
    </message>
</context>
<context>
    <name>SmsPage</name>
    <message>
        <source>To %1</source>
        <translation>À %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>De %1</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Supprimer le message</translation>
    </message>
    <message>
        <source>Delete this message from %1? It cannot be brought back.</source>
        <translation>Supprimer ce message de %1 ? Il ne pourra pas être récupéré.</translation>
    </message>
    <message>
        <source>Sending to %1…</source>
        <translation>Envoi à %1…</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Non envoyé : %1</translation>
    </message>
    <message>
        <source>Sent.</source>
        <translation>Envoyé.</translation>
    </message>
    <message>
        <source>special characters: 70 per message</source>
        <translation>caractères spéciaux : 70 par message</translation>
    </message>
    <message>
        <source>&amp;New message</source>
        <translation>&amp;Nouveau message</translation>
    </message>
    <message>
        <source>&amp;Reply</source>
        <translation>&amp;Répondre</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Write a message</source>
        <translation>Écrire un message</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;À :</translation>
    </message>
    <message>
        <source>Number, or a name from the phonebook</source>
        <translation>Numéro, ou un nom du répertoire</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>En&amp;voyer</translation>
    </message>
    <message>
        <source>Delete this message to %1? It cannot be brought back.</source>
        <translation>Supprimer ce message envoyé à %1 ? Il ne pourra pas être récupéré.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln caractère</numerusform>
            <numerusform>%Ln caractères</numerusform>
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
            <numerusform>encore %Ln possible</numerusform>
            <numerusform>encore %Ln possibles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemBackend</name>
    <message>
        <source>Mobile broadband modem</source>
        <translation>Modem haut débit mobile</translation>
    </message>
    <message>
        <source>No modem</source>
        <translation>Aucun modem</translation>
    </message>
    <message>
        <source>The system&apos;s network services do not answer: NetworkManager and ModemManager must be running to use a modem.</source>
        <translation>Les services réseau du système ne répondent pas : NetworkManager et ModemManager doivent fonctionner pour utiliser un modem.</translation>
    </message>
    <message>
        <source>No modem found. Plug in the modem and wait until the system has set it up.</source>
        <translation>Aucun modem trouvé. Branchez le modem et attendez que le système l’ait configuré.</translation>
    </message>
    <message>
        <source>Mobile broadband is switched off.</source>
        <translation>Le haut débit mobile est désactivé.</translation>
    </message>
    <message>
        <source>The modem could not be prepared for the connection.</source>
        <translation>Le modem n’a pas pu être préparé pour la connexion.</translation>
    </message>
    <message>
        <source>The network gave no IP address.</source>
        <translation>Le réseau n’a attribué aucune adresse IP.</translation>
    </message>
    <message>
        <source>The PPP session with the network failed.</source>
        <translation>La session PPP avec le réseau a échoué.</translation>
    </message>
    <message>
        <source>The modem is busy.</source>
        <translation>Le modem est occupé.</translation>
    </message>
    <message>
        <source>The network did not answer the modem.</source>
        <translation>Le réseau n’a pas répondu au modem.</translation>
    </message>
    <message>
        <source>The network took too long to answer the modem.</source>
        <translation>Le réseau a mis trop de temps à répondre au modem.</translation>
    </message>
    <message>
        <source>The modem could not dial the network.</source>
        <translation>Le modem n’a pas pu appeler le réseau.</translation>
    </message>
    <message>
        <source>The modem could not be started.</source>
        <translation>Le modem n’a pas pu être démarré.</translation>
    </message>
    <message>
        <source>The network refused the access point name (APN).</source>
        <translation>Le réseau a refusé le point d’accès (APN).</translation>
    </message>
    <message>
        <source>The modem is not searching for a network.</source>
        <translation>Le modem ne recherche pas de réseau.</translation>
    </message>
    <message>
        <source>The network refused the registration.</source>
        <translation>Le réseau a refusé l’enregistrement.</translation>
    </message>
    <message>
        <source>The registration with the network took too long.</source>
        <translation>L’enregistrement sur le réseau a pris trop de temps.</translation>
    </message>
    <message>
        <source>The registration with the network failed.</source>
        <translation>L’enregistrement sur le réseau a échoué.</translation>
    </message>
    <message>
        <source>The SIM card&apos;s PIN check failed.</source>
        <translation>La vérification du code PIN de la carte SIM a échoué.</translation>
    </message>
    <message>
        <source>The modem was removed.</source>
        <translation>Le modem a été retiré.</translation>
    </message>
    <message>
        <source>The modem was not found.</source>
        <translation>Le modem est introuvable.</translation>
    </message>
    <message>
        <source>The SIM card needs its PIN.</source>
        <translation>La carte SIM demande son code PIN.</translation>
    </message>
    <message>
        <source>The SIM card is not the right one for this connection.</source>
        <translation>La carte SIM ne correspond pas à cette connexion.</translation>
    </message>
    <message>
        <source>The modem failed.</source>
        <translation>Le modem est en panne.</translation>
    </message>
    <message>
        <source>The PIN is wrong.</source>
        <translation>Le code PIN est faux.</translation>
    </message>
    <message>
        <source>The connection failed (reason %1).</source>
        <translation>La connexion a échoué (raison %1).</translation>
    </message>
    <message>
        <source>NetworkManager stopped; the connection is down.</source>
        <translation>NetworkManager s’est arrêté ; la connexion est coupée.</translation>
    </message>
    <message>
        <source>ModemManager stopped; the connection is down.</source>
        <translation>ModemManager s’est arrêté ; la connexion est coupée.</translation>
    </message>
    <message>
        <source>The modem was removed; the connection is down.</source>
        <translation>Le modem a été retiré ; la connexion est coupée.</translation>
    </message>
    <message>
        <source>No access point name (APN) is set. Enter the one your operator gives.</source>
        <translation>Aucun point d’accès (APN) n’est défini. Saisissez celui de votre opérateur.</translation>
    </message>
    <message>
        <source>Mobile broadband</source>
        <translation>Haut débit mobile</translation>
    </message>
    <message>
        <source>The PIN was wrong too often.</source>
        <translation>Le code PIN a été faux trop souvent.</translation>
    </message>
    <message numerus="yes">
        <source>The code is wrong; %n tries left.</source>
        <translation>
            <numerusform>Le code est faux ; encore %n essai.</numerusform>
            <numerusform>Le code est faux ; encore %n essais.</numerusform>
        </translation>
    </message>
    <message>
        <source>The connection&apos;s password is missing: enter it in the profile on the settings page.</source>
        <translation>Le mot de passe de la connexion manque : saisissez-le dans le profil, dans les paramètres.</translation>
    </message>
    <message>
        <source>The SIM card asks for its PIN2, which this program cannot send. Unlock the SIM card in a phone, then connect again.</source>
        <translation>La carte SIM demande son code PIN2, que ce programme ne peut pas envoyer. Déverrouillez la carte SIM dans un téléphone, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>The SIM card&apos;s PIN2 is blocked and asks for its PUK2. Unlock the SIM card in a phone, then connect again.</source>
        <translation>Le code PIN2 de la carte SIM est bloqué et elle demande son code PUK2. Déverrouillez la carte SIM dans un téléphone, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>The modem is locked to another service provider. Ask the provider who sold it for the unlock code.</source>
        <translation>Le modem est verrouillé sur un autre fournisseur de services. Demandez le code de déverrouillage au fournisseur qui l&apos;a vendu.</translation>
    </message>
    <message>
        <source>The modem is locked to another mobile network. Ask the provider who sold it for the unlock code.</source>
        <translation>Le modem est verrouillé sur un autre réseau mobile. Demandez le code de déverrouillage au fournisseur qui l&apos;a vendu.</translation>
    </message>
    <message>
        <source>The modem is locked to another SIM card. Insert that SIM card, or ask the provider who sold the modem for the unlock code.</source>
        <translation>Le modem est verrouillé sur une autre carte SIM. Insérez cette carte SIM ou demandez le code de déverrouillage au fournisseur qui a vendu le modem.</translation>
    </message>
    <message>
        <source>The modem is locked to a company&apos;s SIM cards. Ask the company for the unlock code.</source>
        <translation>Le modem est verrouillé sur les cartes SIM d&apos;une entreprise. Demandez le code de déverrouillage à l&apos;entreprise.</translation>
    </message>
</context>
<context>
    <name>SystemBus</name>
    <message>
        <source>NetworkManager did not answer in time.</source>
        <translation>NetworkManager n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The modem did not answer in time.</source>
        <translation>Le modem n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>NetworkManager is not running.</source>
        <translation>NetworkManager n’est pas en cours d’exécution.</translation>
    </message>
    <message>
        <source>ModemManager is not running.</source>
        <translation>ModemManager n’est pas en cours d’exécution.</translation>
    </message>
    <message>
        <source>The system&apos;s policy does not allow you to change network connections.</source>
        <translation>La politique du système ne vous permet pas de modifier les connexions réseau.</translation>
    </message>
    <message>
        <source>The system&apos;s policy does not allow you to use the modem.</source>
        <translation>La politique du système ne vous permet pas d’utiliser le modem.</translation>
    </message>
    <message>
        <source>NetworkManager does not offer this.</source>
        <translation>NetworkManager ne propose pas cela.</translation>
    </message>
    <message>
        <source>The modem does not offer this.</source>
        <translation>Le modem ne propose pas cela.</translation>
    </message>
    <message>
        <source>The modem is not ready: it is still starting, or mobile broadband is switched off.</source>
        <translation>Le modem n’est pas prêt : il démarre encore, ou le haut débit mobile est désactivé.</translation>
    </message>
    <message>
        <source>The code is wrong.</source>
        <translation>Le code est faux.</translation>
    </message>
    <message>
        <source>The SIM card is blocked and needs its PUK.</source>
        <translation>La carte SIM est bloquée et demande son code PUK.</translation>
    </message>
    <message>
        <source>There is no SIM card in the modem.</source>
        <translation>Il n’y a pas de carte SIM dans le modem.</translation>
    </message>
    <message>
        <source>NetworkManager gave an answer that cannot be read.</source>
        <translation>NetworkManager a donné une réponse illisible.</translation>
    </message>
    <message>
        <source>ModemManager gave an answer that cannot be read.</source>
        <translation>ModemManager a donné une réponse illisible.</translation>
    </message>
    <message>
        <source>NetworkManager refused: %1</source>
        <translation>NetworkManager a refusé : %1</translation>
    </message>
    <message>
        <source>The modem refused: %1</source>
        <translation>Le modem a refusé : %1</translation>
    </message>
    <message>
        <source>The profile needs a name.</source>
        <translation>Le profil doit avoir un nom.</translation>
    </message>
    <message>
        <source>The APN may contain only letters, digits, dots, hyphens and underscores, at most 64 of them.</source>
        <translation>L’APN ne peut contenir que des lettres, des chiffres, des points, des traits d’union et des tirets bas, 64 au plus.</translation>
    </message>
    <message>
        <source>The user name must not be empty.</source>
        <translation>Le nom d’utilisateur ne doit pas être vide.</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>Le mot de passe ne doit pas être vide.</translation>
    </message>
    <message>
        <source>NetworkManager does not know the way the password is to be kept.</source>
        <translation>NetworkManager ne connaît pas la façon dont le mot de passe doit être conservé.</translation>
    </message>
    <message>
        <source>The number to dial must not be empty.</source>
        <translation>Le numéro à composer ne doit pas être vide.</translation>
    </message>
    <message>
        <source>The modem that the profile is bound to is not valid.</source>
        <translation>Le modem auquel le profil est lié n’est pas valide.</translation>
    </message>
    <message>
        <source>The SIM card that the profile is bound to is not valid.</source>
        <translation>La carte SIM à laquelle le profil est lié n’est pas valide.</translation>
    </message>
    <message>
        <source>The SIM operator that the profile is bound to is not valid: its code has 5 or 6 digits.</source>
        <translation>L’opérateur SIM auquel le profil est lié n’est pas valide : son code a 5 ou 6 chiffres.</translation>
    </message>
</context>
<context>
    <name>SystemMessaging</name>
    <message>
        <source>There is no modem to send the message with.</source>
        <translation>Aucun modem n’est là pour envoyer le message.</translation>
    </message>
    <message>
        <source>The modem went away before the message was sent.</source>
        <translation>Le modem a disparu avant l’envoi du message.</translation>
    </message>
    <message>
        <source>The message could not be deleted: %1</source>
        <translation>Le message n’a pas pu être supprimé : %1</translation>
    </message>
    <message>
        <source>The messages on the modem could not be read: %1</source>
        <translation>Les messages du modem n’ont pas pu être lus : %1</translation>
    </message>
    <message>
        <source>Some messages on the modem could not be read: %1</source>
        <translation>Certains messages du modem n’ont pas pu être lus : %1</translation>
    </message>
    <message>
        <source>The system&apos;s policy does not allow you to use the modem&apos;s messages.</source>
        <translation>La politique du système ne vous permet pas d’utiliser les messages du modem.</translation>
    </message>
    <message>
        <source>The modem is not ready for messages: it is still starting, or mobile broadband is switched off.</source>
        <translation>Le modem n’est pas prêt pour les messages : il démarre encore, ou le haut débit mobile est désactivé.</translation>
    </message>
    <message>
        <source>The modem service (ModemManager) is not running: messages appear once it runs and has found the modem.</source>
        <translation>Le service du modem (ModemManager) ne fonctionne pas : les messages apparaissent dès qu&apos;il fonctionne et a trouvé le modem.</translation>
    </message>
</context>
<context>
    <name>SystemModem</name>
    <message>
        <source>The modem cannot use its SIM card. Check that it is inserted properly.</source>
        <translation>Le modem ne peut pas utiliser sa carte SIM. Vérifiez qu’elle est bien insérée.</translation>
    </message>
    <message>
        <source>The modem failed.</source>
        <translation>Le modem est en panne.</translation>
    </message>
</context>
<context>
    <name>SystemNetworks</name>
    <message>
        <source>The modem went away during the scan.</source>
        <translation>Le modem a disparu pendant la recherche.</translation>
    </message>
    <message>
        <source>The modem went away during the registration.</source>
        <translation>Le modem a disparu pendant l’inscription.</translation>
    </message>
    <message>
        <source>No modem found.</source>
        <translation>Aucun modem trouvé.</translation>
    </message>
    <message>
        <source>The system&apos;s policy does not allow you to choose the network.</source>
        <translation>La politique du système ne vous permet pas de choisir le réseau.</translation>
    </message>
    <message>
        <source>The network refused: %1</source>
        <translation>Le réseau a refusé : %1</translation>
    </message>
    <message>
        <source>The SIM card is locked: unlock it to choose the network.</source>
        <translation>La carte SIM est verrouillée : déverrouillez-la pour choisir le réseau.</translation>
    </message>
    <message>
        <source>This modem cannot choose a network.</source>
        <translation>Ce modem ne peut pas choisir de réseau.</translation>
    </message>
</context>
<context>
    <name>SystemProfiles</name>
    <message>
        <source>The profile “%1” no longer exists.</source>
        <translation>Le profil « %1 » n’existe plus.</translation>
    </message>
    <message>
        <source>The system&apos;s policy does not allow you to change connection profiles.</source>
        <translation>La politique du système ne vous permet pas de modifier les profils de connexion.</translation>
    </message>
</context>
<context>
    <name>SystemSimPin</name>
    <message>
        <source>The PIN was wrong too often. The SIM card is blocked; enter its PUK.</source>
        <translation>Le code PIN a été erroné trop souvent. La carte SIM est bloquée ; saisissez son code PUK.</translation>
    </message>
    <message>
        <source>The PUK is wrong.</source>
        <translation>Le code PUK est erroné.</translation>
    </message>
    <message>
        <source>The PIN is wrong.</source>
        <translation>Le code PIN est erroné.</translation>
    </message>
    <message numerus="yes">
        <source>The PUK is wrong; %n tries left.</source>
        <translation>
            <numerusform>Le code PUK est erroné ; %n essai restant.</numerusform>
            <numerusform>Le code PUK est erroné ; %n essais restants.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PIN is wrong; %n tries left.</source>
        <translation>
            <numerusform>Le code PIN est erroné ; %n essai restant.</numerusform>
            <numerusform>Le code PIN est erroné ; %n essais restants.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemUssd</name>
    <message>
        <source>A USSD session is already open; end it first.</source>
        <translation>Une session USSD est déjà ouverte ; terminez-la d’abord.</translation>
    </message>
    <message>
        <source>The network is not waiting for an answer.</source>
        <translation>Le réseau n’attend pas de réponse.</translation>
    </message>
    <message>
        <source>The network did not answer in time.</source>
        <translation>Le réseau n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The system&apos;s policy does not allow you to send codes to the network.</source>
        <translation>La politique du système ne vous permet pas d’envoyer des codes au réseau.</translation>
    </message>
    <message>
        <source>The modem is not ready: it has to be registered with the network.</source>
        <translation>Le modem n’est pas prêt : il doit être inscrit sur le réseau.</translation>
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
        <translation>Connecté</translation>
    </message>
    <message>
        <source>&amp;Hide DialHarbor</source>
        <translation>&amp;Masquer DialHarbor</translation>
    </message>
    <message>
        <source>&amp;Show DialHarbor</source>
        <translation>&amp;Afficher DialHarbor</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Messages (%n unread)</source>
        <translation>
            <numerusform>&amp;Messages (%n non lu)</numerusform>
            <numerusform>&amp;Messages (%n non lus)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>&amp;Messages</translation>
    </message>
    <message>
        <source>DialHarbor keeps running in the tray. Choose Quit in its menu to end it.</source>
        <translation>DialHarbor continue de fonctionner dans la zone de notification. Choisissez « Quitter » dans son menu pour le fermer.</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>SIM Card Blocked</source>
        <translation>Carte SIM bloquée</translation>
    </message>
    <message>
        <source>SIM Card PIN</source>
        <translation>Code PIN de la carte SIM</translation>
    </message>
    <message>
        <source>The SIM card is blocked. Enter its PUK, which came with the card, and choose a new PIN.</source>
        <translation>La carte SIM est bloquée. Saisissez son code PUK, fourni avec la carte, et choisissez un nouveau code PIN.</translation>
    </message>
    <message>
        <source>The SIM card is locked. Enter its PIN to connect.</source>
        <translation>La carte SIM est verrouillée. Saisissez son code PIN pour vous connecter.</translation>
    </message>
    <message>
        <source>The code was wrong.</source>
        <translation>Le code était faux.</translation>
    </message>
    <message numerus="yes">
        <source>%n tries left.</source>
        <translation>
            <numerusform>Encore %n essai.</numerusform>
            <numerusform>Encore %n essais.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;PUK:</source>
        <translation>Code &amp;PUK :</translation>
    </message>
    <message>
        <source>&amp;PIN:</source>
        <translation>Code &amp;PIN :</translation>
    </message>
    <message>
        <source>&amp;New PIN:</source>
        <translation>&amp;Nouveau code PIN :</translation>
    </message>
    <message>
        <source>&amp;Repeat new PIN:</source>
        <translation>&amp;Répéter le nouveau code PIN :</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for a newer version.</source>
        <translation>Impossible de rechercher une version plus récente.</translation>
    </message>
    <message>
        <source>The running version &quot;%1&quot; is not a version number.</source>
        <translation>La version en cours « %1 » n&apos;est pas un numéro de version.</translation>
    </message>
    <message>
        <source>You are running version %1.</source>
        <translation>Vous utilisez la version %1.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Votre version est à jour.</translation>
    </message>
    <message>
        <source>You are running version %1; the latest release is %2.</source>
        <translation>Vous utilisez la version %1 ; la dernière version publiée est la %2.</translation>
    </message>
    <message>
        <source>Updates come with your system&apos;s packages.</source>
        <translation>Les mises à jour arrivent avec les paquets de votre système.</translation>
    </message>
    <message>
        <source>Your system&apos;s software updater installs new versions of this program.</source>
        <translation>Le gestionnaire de mises à jour de votre système installe les nouvelles versions de ce programme.</translation>
    </message>
    <message>
        <source>The update server did not answer in time. Try again later.</source>
        <translation>Le serveur de mises à jour n’a pas répondu à temps. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The update server sent far more than a list of releases.</source>
        <translation>Le serveur de mises à jour a envoyé bien plus qu’une liste de versions.</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1). Try again later.</source>
        <translation>Le serveur de mises à jour a répondu par une erreur (HTTP %1). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The update server&apos;s identity could not be verified.</source>
        <translation>L’identité du serveur de mises à jour n’a pas pu être vérifiée.</translation>
    </message>
    <message>
        <source>The update server sent the check elsewhere, where it cannot follow.</source>
        <translation>Le serveur de mises à jour a redirigé la recherche vers une adresse qu’elle ne peut pas suivre.</translation>
    </message>
    <message>
        <source>The update server cannot be reached. Check your internet connection.</source>
        <translation>Le serveur de mises à jour est injoignable. Vérifiez votre connexion Internet.</translation>
    </message>
    <message>
        <source>The update server&apos;s list of releases cannot be read. %1</source>
        <translation>La liste des versions du serveur de mises à jour est illisible. %1</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>La version %1 est disponible.</translation>
    </message>
</context>
<context>
    <name>UpdateCheckDialog</name>
    <message>
        <source>&amp;Open the download page</source>
        <translation>&amp;Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Checking for a newer version…</source>
        <translation>Recherche d’une version plus récente…</translation>
    </message>
    <message>
        <source>Download page: %1</source>
        <translation>Page de téléchargement : %1</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>The update settings cannot be saved in %1.</source>
        <translation>Les réglages de mise à jour ne peuvent pas être enregistrés dans %1.</translation>
    </message>
</context>
<context>
    <name>UpdateSettingsDialog</name>
    <message>
        <source>Check for a new version automatically</source>
        <translation>Rechercher automatiquement une nouvelle version</translation>
    </message>
    <message>
        <source>Update settings</source>
        <translation>Paramètres de mise à jour</translation>
    </message>
    <message>
        <source>Interval in days:</source>
        <translation>Intervalle en jours :</translation>
    </message>
</context>
<context>
    <name>UpdateSource</name>
    <message>
        <source>The address of the list of releases is not an http or https address: %1</source>
        <translation>L’adresse de la liste des versions n’est pas une adresse http ou https : %1</translation>
    </message>
    <message>
        <source>Updates of this program come with your system&apos;s packages; your system&apos;s software updater installs them.</source>
        <translation>Les mises à jour de ce programme arrivent avec les paquets de votre système ; son gestionnaire de mises à jour les installe.</translation>
    </message>
    <message>
        <source>New versions are looked for in your provider&apos;s list of releases.</source>
        <translation>Les nouvelles versions sont recherchées dans la liste des versions de votre opérateur.</translation>
    </message>
</context>
<context>
    <name>UsageAllowance</name>
    <message>
        <source>The data allowance of %1 for this period is used up; the connection was ended.</source>
        <translation>Le forfait de données de %1 pour cette période est épuisé ; la connexion a été coupée.</translation>
    </message>
    <message>
        <source>The data allowance of %1 for this period is used up.</source>
        <translation>Le forfait de données de %1 pour cette période est épuisé.</translation>
    </message>
    <message>
        <source>The data allowance of %1 for this period is used up, and a connection would be ended at once. Raise the allowance, or let the connection go on past it, on the charge page.</source>
        <translation>Le forfait de données de %1 pour cette période est épuisé : une connexion serait aussitôt coupée. Augmentez le forfait, ou laissez la connexion continuer au-delà, sur la page « Recharge ».</translation>
    </message>
    <message>
        <source>%1 % of the data allowance of %2 for this period is used.</source>
        <translation>%1 % du forfait de données de %2 pour cette période est utilisé.</translation>
    </message>
</context>
<context>
    <name>UsageChart</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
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
        <translation>%1 (%2 reçus, %3 envoyés)</translation>
    </message>
    <message>
        <source>The data used cannot be recorded: %1</source>
        <translation>Les données utilisées ne peuvent pas être enregistrées : %1</translation>
    </message>
    <message>
        <source>Period %1 to %2:</source>
        <translation>Période du %1 au %2 :</translation>
    </message>
    <message>
        <source>The demo modem&apos;s traffic, counted apart from a real modem&apos;s.</source>
        <translation>Le trafic du modem de démonstration, compté à part de celui d’un vrai modem.</translation>
    </message>
    <message>
        <source>%1 % of this period&apos;s allowance is used.</source>
        <translation>%1 % du forfait de cette période sont utilisés.</translation>
    </message>
    <message>
        <source>The records could not be written to %1: %2</source>
        <translation>Les relevés n’ont pas pu être écrits dans %1 : %2</translation>
    </message>
    <message>
        <source>Writing the records to %1…</source>
        <translation>Écriture des relevés dans %1…</translation>
    </message>
    <message>
        <source>The records were written to %1.</source>
        <translation>Les relevés ont été écrits dans %1.</translation>
    </message>
    <message>
        <source>Data used</source>
        <translation>Données utilisées</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Aujourd’hui :</translation>
    </message>
    <message>
        <source>This period:</source>
        <translation>Cette période :</translation>
    </message>
    <message>
        <source>F&amp;rom – to:</source>
        <translation>&amp;Du – au :</translation>
    </message>
    <message>
        <source>The last 30 days:</source>
        <translation>Les 30 derniers jours :</translation>
    </message>
    <message>
        <source>Data used per day over the last 30 days</source>
        <translation>Données utilisées par jour sur les 30 derniers jours</translation>
    </message>
    <message>
        <source>&amp;Allowance per period:</source>
        <translation>F&amp;orfait par période :</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Period &amp;starts on day:</source>
        <translation>La &amp;période commence le jour :</translation>
    </message>
    <message>
        <source>&amp;Disconnect when the allowance is used up</source>
        <translation>Co&amp;uper la connexion quand le forfait est épuisé</translation>
    </message>
    <message>
        <source>&amp;Export as CSV…</source>
        <translation>E&amp;xporter en CSV…</translation>
    </message>
    <message>
        <source>The allowance cannot be saved in your settings.</source>
        <translation>Le forfait ne peut pas être enregistré dans vos paramètres.</translation>
    </message>
    <message>
        <source>Export the data used</source>
        <translation>Exporter les données utilisées</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>UssdSession</name>
    <message>
        <source>The network refused the code.</source>
        <translation>Le réseau a refusé le code.</translation>
    </message>
    <message>
        <source>The modem cannot send codes to the network.</source>
        <translation>Le modem ne peut pas envoyer de codes au réseau.</translation>
    </message>
</context>
<context>
    <name>VCard</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Le fichier dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>Line %1 should begin a vCard (BEGIN:VCARD).</source>
        <translation>La ligne %1 devrait commencer une vCard (BEGIN:VCARD).</translation>
    </message>
    <message>
        <source>Line %1 is not a vCard property.</source>
        <translation>La ligne %1 n’est pas une propriété vCard.</translation>
    </message>
    <message>
        <source>Line %1 ends something other than a vCard.</source>
        <translation>La ligne %1 termine autre chose qu’une vCard.</translation>
    </message>
    <message>
        <source>Line %1 begins a vCard inside the one that begins on line %2.</source>
        <translation>La ligne %1 commence une vCard à l’intérieur de celle qui commence à la ligne %2.</translation>
    </message>
    <message>
        <source>The file ends inside the vCard that begins on line %1.</source>
        <translation>Le fichier se termine à l’intérieur de la vCard qui commence à la ligne %1.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>le numéro</translation>
    </message>
    <message>
        <source>note</source>
        <translation>la note</translation>
    </message>
    <message>
        <source>e-mail address</source>
        <translation>l’adresse électronique</translation>
    </message>
    <message>
        <source>name</source>
        <translation>le nom</translation>
    </message>
    <message>
        <source>The vCard on line %1 is left out: it gives no version.</source>
        <translation>La vCard de la ligne %1 est ignorée : elle n’indique pas de version.</translation>
    </message>
    <message>
        <source>The vCard on line %1 is left out: it is of version %2; versions 2.1, 3.0 and 4.0 can be read.</source>
        <translation>La vCard de la ligne %1 est ignorée : elle est en version %2 ; les versions 2.1, 3.0 et 4.0 peuvent être lues.</translation>
    </message>
    <message>
        <source>Line %1: the %2 is in an encoding that cannot be read (%3) and is left out.</source>
        <translation>Ligne %1 : %2 est dans un codage illisible (%3) ; la valeur est ignorée.</translation>
    </message>
    <message>
        <source>Line %1: the %2 is not %3 text and is left out.</source>
        <translation>Ligne %1 : %2 n’est pas un texte %3 ; la valeur est ignorée.</translation>
    </message>
    <message>
        <source>The vCard on line %1 is left out: its %2 is longer than %3 characters.</source>
        <translation>La vCard de la ligne %1 est ignorée : %2 dépasse %3 caractères.</translation>
    </message>
</context>
<context>
    <name>WebKitPlugin</name>
    <message>
        <source>IDS_PLUGIN_NAME</source>
        <extracomment>Name of the module with the operator&apos;s top-up and tariff pages</extracomment>
        <translation>Recharge</translation>
    </message>
</context>
<context>
    <name>ZelnorMainPanelPlugin</name>
    <message>
        <source>IDS_MODULE_NAME_CONNECT</source>
        <extracomment>Caption of the panel&apos;s connect button while there is no connection</extracomment>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>IDS_MODULE_NAME_DISCONNECT</source>
        <extracomment>Caption of the panel&apos;s connect button while connected</extracomment>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>IDS_MODULE_NAME_HELP</source>
        <extracomment>Caption of the panel&apos;s help button</extracomment>
        <translation>Aide</translation>
    </message>
</context>
</TS>
