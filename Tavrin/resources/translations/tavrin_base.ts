<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings_menu_item">
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="quit_menu_item">
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="help_menu">
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Acerca de los archivos MBOX">
        <source>Acerca de los archivos MBOX</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ayuda de Tavrin">
        <source>Ayuda de Tavrin</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_error_title">
        <source>Import Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ok_button">
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="manage_libraries">
        <source>Manage Libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="advanced_search">
        <source>Advanced Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="advanced_search_help">
        <source>Advanced search filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="export_button">
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="export_button_help">
        <source>Export filtered messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_mbox_button">
        <source>Import MBOX…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="clear_filters">
        <source>Clear Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="clear_filters_help">
        <source>Advanced filters are active. Click to clear them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_sync_active_help">
        <source>iCloud sync is active</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_libraries_toolbar">
        <source>Available in iCloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_libraries_toolbar_help">
        <source>Libraries available in iCloud not added on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings_button">
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings_button_help">
        <source>Configure the app</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailboxes_title">
        <source>Mailboxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="messages_title">
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="detail_title">
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="no_message_selected">
        <source>No message selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="close_button">
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sentiment_positive">
        <source>Positive</source>
        <extracomment>Sentiment value: positive</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sentiment_neutral">
        <source>Neutral</source>
        <extracomment>Sentiment value: neutral</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="sentiment_negative">
        <source>Negative</source>
        <extracomment>Sentiment value: negative</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
