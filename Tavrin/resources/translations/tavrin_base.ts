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
        <extracomment>Import error alert title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="ok_button">
        <source>OK</source>
        <extracomment>Default dismiss button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="manage_libraries">
        <source>Manage Libraries</source>
        <extracomment>Manage libraries button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="advanced_search">
        <source>Advanced Search</source>
        <extracomment>Advanced search button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="advanced_search_help">
        <source>Advanced search filters</source>
        <extracomment>Advanced search help</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="export_button">
        <source>Export</source>
        <extracomment>Export button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="export_button_help">
        <source>Export filtered messages</source>
        <extracomment>Export help</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_mbox_button">
        <source>Import MBOX…</source>
        <extracomment>Toolbar import action</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="clear_filters">
        <source>Clear Filters</source>
        <extracomment>Clear filters button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="clear_filters_help">
        <source>Advanced filters are active. Click to clear them.</source>
        <extracomment>Clear filters help</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_sync_active_help">
        <source>iCloud sync is active</source>
        <extracomment>iCloud sync status help</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_libraries_toolbar">
        <source>Available in iCloud</source>
        <extracomment>Discovered libraries toolbar button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_libraries_toolbar_help">
        <source>Libraries available in iCloud not added on this device</source>
        <extracomment>Discovered libraries toolbar help</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings_button">
        <source>Settings</source>
        <extracomment>Settings button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="settings_button_help">
        <source>Configure the app</source>
        <extracomment>Settings help</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailboxes_title">
        <source>Mailboxes</source>
        <extracomment>Sidebar title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="messages_title">
        <source>Messages</source>
        <extracomment>Messages list title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="detail_title">
        <source>Detail</source>
        <extracomment>Message detail title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="no_message_selected">
        <source>No message selected</source>
        <extracomment>Detail placeholder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="close_button">
        <source>Close</source>
        <extracomment>Close button</extracomment>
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
    <message id="gmail_category_personal">
        <source>Personal</source>
        <extracomment>Gmail tab: Personal</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="gmail_category_promotions">
        <source>Promotions</source>
        <extracomment>Gmail tab: Promotions</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="gmail_category_social">
        <source>Social</source>
        <extracomment>Gmail tab: Social</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="gmail_category_updates">
        <source>Updates</source>
        <extracomment>Gmail tab: Updates</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="gmail_category_forums">
        <source>Forums</source>
        <extracomment>Gmail tab: Forums</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailbox_inbox">
        <source>Inbox</source>
        <extracomment>System mailbox: Inbox</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailbox_sent">
        <source>Sent</source>
        <extracomment>System mailbox: Sent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailbox_drafts">
        <source>Drafts</source>
        <extracomment>System mailbox: Drafts</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailbox_important">
        <source>Important</source>
        <extracomment>System mailbox: Important</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailbox_starred">
        <source>Starred</source>
        <extracomment>System mailbox: Starred</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailbox_scheduled">
        <source>Scheduled</source>
        <extracomment>System mailbox: Scheduled</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailbox_archived">
        <source>Archived</source>
        <extracomment>System mailbox: Archived</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailbox_spam">
        <source>Spam</source>
        <extracomment>System mailbox: Spam</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailbox_trash">
        <source>Trash</source>
        <extracomment>System mailbox: Trash</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="language_system">
        <source>Sistema</source>
        <extracomment>Language option: follow system</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="no_subject">
        <source>(No Subject)</source>
        <extracomment>Fallback email subject</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="unknown_sender_email">
        <source>unknown@unknown.invalid</source>
        <extracomment>Fallback sender email</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="library_cloud_derived_help">
        <source>Synced from iCloud — no local .mbox file</source>
        <extracomment>Cloud-derived library tooltip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="all_libraries">
        <source>All Libraries</source>
        <extracomment>All libraries filter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="libraries_title">
        <source>Libraries</source>
        <extracomment>Libraries sidebar section</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="mailboxes_section_title">
        <source>Mailboxes</source>
        <extracomment>System mailboxes sidebar section</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="gmail_categories_section_title">
        <source>Gmail Categories</source>
        <extracomment>Gmail categories sidebar section</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="intelligence_categories_section_title">
        <source>Smart Categories</source>
        <extracomment>Apple Intelligence categories sidebar section</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="categorizing_progress">
        <source>Categorizing %1 of %2…</source>
        <extracomment>Categorization progress in sidebar</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="labels_title">
        <source>Labels</source>
        <extracomment>Sidebar title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld" numerus="yes">
        <source>%Ln</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
