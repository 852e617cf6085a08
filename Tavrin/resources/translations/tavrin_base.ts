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
        <extracomment>Import error alert title
----------
Error status title</extracomment>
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
    <message id="cancel_button">
        <source>Cancel</source>
        <extracomment>Cancel button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="welcome_title">
        <source>Welcome to Tavrin</source>
        <extracomment>Empty-state welcome title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="welcome_subtitle">
        <source>Import an MBOX file to get started, or wait for iCloud to bring your existing messages to this device.</source>
        <extracomment>Empty-state welcome subtitle</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="welcome_restore_icloud">
        <source>Restore from iCloud</source>
        <extracomment>Restore from iCloud button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="welcome_discovered_libraries_button">
        <source>%d library(ies) available in iCloud</source>
        <extracomment>Discovered libraries button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="welcome_icloud_hint">
        <source>Your data syncs through CloudKit&apos;s private database. It is not visible in iCloud Drive, only inside the app on devices signed in with the same Apple ID.</source>
        <extracomment>Welcome screen iCloud privacy hint</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_preparing">
        <source>Prepare import</source>
        <extracomment>Import progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_copying">
        <source>Copy files</source>
        <extracomment>Import progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_parsing">
        <source>Parse messages and attachments</source>
        <extracomment>Import progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_saving">
        <source>Save messages</source>
        <extracomment>Import progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_search_index">
        <source>Rebuild search index</source>
        <extracomment>Import progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_spotlight">
        <source>Index in Spotlight</source>
        <extracomment>Import progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_preparing_message">
        <source>Preparing selected files…</source>
        <extracomment>Import progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_copying_message">
        <source>Copying MBOX files into the app library…</source>
        <extracomment>Import progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_parsing_message">
        <source>Reading headers, bodies, labels, and attachments…</source>
        <extracomment>Import progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_saving_message">
        <source>Saving imported messages locally…</source>
        <extracomment>Import progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_search_index_message">
        <source>Updating the in-app search index…</source>
        <extracomment>Import progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_step_spotlight_message">
        <source>Updating Spotlight, if enabled…</source>
        <extracomment>Import progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="load_step_opening">
        <source>Open database</source>
        <extracomment>Database load progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="load_step_libraries">
        <source>Read libraries</source>
        <extracomment>Database load progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="load_step_messages">
        <source>Read messages</source>
        <extracomment>Database load progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="load_step_index">
        <source>Rebuild search index</source>
        <extracomment>Database load progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="load_step_opening_message">
        <source>Opening local database…</source>
        <extracomment>Database load progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="load_step_libraries_message">
        <source>Loading imported libraries…</source>
        <extracomment>Database load progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="load_step_messages_message">
        <source>Loading stored messages…</source>
        <extracomment>Database load progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="load_step_index_message">
        <source>Restoring search index…</source>
        <extracomment>Database load progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_step_preparing">
        <source>Prepare deletion</source>
        <extracomment>Delete progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_step_file">
        <source>Remove library file</source>
        <extracomment>Delete progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_step_messages">
        <source>Remove stored messages</source>
        <extracomment>Delete progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_step_index">
        <source>Rebuild search index</source>
        <extracomment>Delete progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_step_preparing_message">
        <source>Preparing deletion…</source>
        <extracomment>Delete progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_step_file_message">
        <source>Removing the stored MBOX file…</source>
        <extracomment>Delete progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_step_messages_message">
        <source>Removing imported messages…</source>
        <extracomment>Delete progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_step_index_message">
        <source>Rebuilding the search index…</source>
        <extracomment>Delete progress step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="importing_title">
        <source>Importing Messages…</source>
        <extracomment>Importing status title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="loading_database_title">
        <source>Loading Library…</source>
        <extracomment>Loading database title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="restoring_icloud_title">
        <source>Restoring from iCloud…</source>
        <extracomment>Restoring status title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_success_title">
        <source>Import Successful</source>
        <extracomment>Success status title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="restore_success_title">
        <source>Restore Complete</source>
        <extracomment>Restore success title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="indexed_title">
        <source>Indexed Successfully</source>
        <extracomment>Indexed status title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_progress_title">
        <source>Deleting Library…</source>
        <extracomment>Delete progress title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_success_title">
        <source>Library Deleted</source>
        <extracomment>Delete success title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="progress_current_file_format">
        <source>Current file: %@</source>
        <extracomment>Current file progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="progress_files_format">
        <source>%d of %d file(s)</source>
        <extracomment>Processed files progress</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="restoring_icloud_message_waiting">
        <source>Waiting for iCloud to send your existing messages to this device. This can take a moment the first time.</source>
        <extracomment>Restoring waiting message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="restoring_icloud_message_progress">
        <source>Waiting for iCloud to finish syncing your data… %d message(s) so far.</source>
        <extracomment>Restoring progress message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_success_message">
        <source>Imported %d message(s) from %d library(ies)</source>
        <extracomment>Success message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="restore_success_message">
        <source>Restored %d message(s) from iCloud.</source>
        <extracomment>Restore success message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="indexed_message">
        <source>%d message(s) have been indexed for Spotlight search</source>
        <extracomment>Indexed message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_progress_message">
        <source>%@
%d message(s) affected
%@</source>
        <extracomment>Delete progress message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_success_message">
        <source>Deleted &quot;%@&quot; and removed %d message(s).</source>
        <extracomment>Delete success message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="progress_libraries_created_format">
        <source>%d library(ies)</source>
        <extracomment>Libraries created progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="progress_messages_found_format">
        <source>%d message(s)</source>
        <extracomment>Messages found progress detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_detail_1">
        <source>Messages are now searchable</source>
        <extracomment>Import detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_detail_2">
        <source>Libraries have been saved</source>
        <extracomment>Import detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_detail_3">
        <source>Search index updated</source>
        <extracomment>Import detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="indexed_detail_1">
        <source>Available in Spotlight (Command-Space)</source>
        <extracomment>Indexed detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="indexed_detail_2">
        <source>Search by subject, sender, or content</source>
        <extracomment>Indexed detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_detail_1">
        <source>Library file removed</source>
        <extracomment>Delete detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_detail_2">
        <source>Imported messages removed</source>
        <extracomment>Delete detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete_detail_3">
        <source>Search index rebuilt</source>
        <extracomment>Delete detail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_filter_mbox_files">
        <source>MBOX files (*.mbox)</source>
        <extracomment>File picker filter for files ending in .mbox</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_filter_all_files">
        <source>All files (*)</source>
        <extracomment>File picker filter that shows every file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_started_toast">
        <source>Starting import…</source>
        <extracomment>Import started toast</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="import_save_error_toast">
        <source>Imported messages could not be saved</source>
        <extracomment>Error toast when the imported messages could not be stored</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="spotlight_indexed_toast">
        <source>%d messages indexed in Spotlight</source>
        <extracomment>Spotlight indexed toast</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
