<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ZelnorMainPanelPlugin</name>
    <message>
        <source>IDS_MODULE_NAME_SMS</source>
        <translation>Kurzmitteilungen</translation>
    </message>
    <message>
        <source>IDS_MODULE_NAME_CHARGE</source>
        <translation>Gebühren</translation>
    </message>
    <message>
        <source>IDS_GRÜSSE</source>
        <translation>Hallo</translation>
    </message>
    <message>
        <source>IDS_MODULE_GRÜSSE</source>
        <translation>Servus</translation>
    </message>
    <message>
        <source>IDS_MODULE_NAME_GRÜSSE</source>
        <translation>Moin</translation>
    </message>
</context>
<context>
    <name>SMSUIPlugin</name>
    <message>
        <source>IDS_MODULE_NAME_SMS</source>
        <translation>SMS-Modul</translation>
    </message>
    <message>
        <source>IDS_PLUGIN_NAME</source>
        <translation>Kurznachrichten</translation>
    </message>
</context>
</TS>
