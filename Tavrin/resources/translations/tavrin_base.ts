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
    <message id="discovered_libraries_title">
        <source>Available in iCloud</source>
        <extracomment>Discovered libraries sheet title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_libraries_empty_title">
        <source>Nothing new in iCloud</source>
        <extracomment>Empty discovered libraries title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_libraries_empty_message">
        <source>Every library synced through iCloud is already on this device.</source>
        <extracomment>Empty discovered libraries description</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_libraries_intro">
        <source>These libraries live in iCloud but have not been added to this device yet. Adopt them to make their messages browsable here.</source>
        <extracomment>Discovered libraries intro</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_adopt">
        <source>Add</source>
        <extracomment>Adopt discovered library button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_adopting">
        <source>Adopting…</source>
        <extracomment>Adopting state</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_labels">
        <source>Labels</source>
        <extracomment>Labels section</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_categories">
        <source>Categories</source>
        <extracomment>Categories section</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_settings_title">
        <source>iCloud Settings</source>
        <extracomment>iCloud settings title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_sync_status_header">
        <source>Sync Status</source>
        <extracomment>Sync status header</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_sync_footer">
        <source>iCloud sync keeps your imported messages available on all Apple devices signed in with the same Apple ID.</source>
        <extracomment>iCloud sync footer</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_sync_toggle">
        <source>Sync with iCloud</source>
        <extracomment>iCloud sync toggle</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_visibility_header">
        <source>Where are my files?</source>
        <extracomment>Visibility header</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_visibility_title">
        <source>Not visible in iCloud Drive</source>
        <extracomment>Visibility explainer title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_visibility_message">
        <source>Your messages live in CloudKit&apos;s private database, not in iCloud Drive or the Files app. They are only accessible from inside Tavrin on devices signed in with the same Apple ID.</source>
        <extracomment>Visibility explainer message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_about_header">
        <source>About iCloud Sync</source>
        <extracomment>About header</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_privacy_title">
        <source>Private CloudKit database</source>
        <extracomment>Privacy title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_privacy_message">
        <source>Data is encrypted in transit and at rest. Only your Apple ID can access it.</source>
        <extracomment>Privacy message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_automatic_title">
        <source>Automatic</source>
        <extracomment>Automatic title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_automatic_message">
        <source>Changes sync in the background whenever the device has connectivity.</source>
        <extracomment>Automatic message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_offline_title">
        <source>Offline ready</source>
        <extracomment>Offline title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_offline_message">
        <source>Your data is also stored locally, so it stays available offline. Sync resumes once you reconnect.</source>
        <extracomment>Offline message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_restart_required_title">
        <source>Restart Required</source>
        <extracomment>Restart required alert</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_restart_required_message">
        <source>Quit and reopen Tavrin for the iCloud change to take effect.</source>
        <extracomment>Restart required message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_messages">
        <source>Messages</source>
        <extracomment>Messages metric</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_senders">
        <source>Senders</source>
        <extracomment>Senders metric</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_threads">
        <source>Threads</source>
        <extracomment>Threads metric</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_attachments">
        <source>Attachments</source>
        <extracomment>Attachments metric</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_earliest">
        <source>Earliest</source>
        <extracomment>Earliest date metric</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="discovered_library_latest">
        <source>Latest</source>
        <extracomment>Latest date metric</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="message_singular">
        <source>message</source>
        <extracomment>Singular message count</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="message_plural">
        <source>messages</source>
        <extracomment>Plural message count</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_phase_idle">
        <source>iCloud sync is on</source>
        <extracomment>Idle phase title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_phase_setup">
        <source>Preparing iCloud…</source>
        <extracomment>Setup phase title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_phase_importing">
        <source>Downloading from iCloud…</source>
        <extracomment>Importing phase title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_phase_exporting">
        <source>Uploading to iCloud…</source>
        <extracomment>Exporting phase title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_phase_completed">
        <source>iCloud sync is up to date</source>
        <extracomment>Completed phase title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_phase_failed">
        <source>iCloud sync error: %@</source>
        <extracomment>Failed phase title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_last_sync_format">
        <source>Last sync: %@</source>
        <extracomment>Last successful iCloud sync</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="icloud_waiting_first_sync">
        <source>Waiting for the first sync to complete…</source>
        <extracomment>Initial sync placeholder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="restore_empty_error">
        <source>No messages were found in iCloud. Make sure iCloud sync is enabled here and on the device that has the data, then try again later.</source>
        <extracomment>Restore empty error</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="library_adopted_toast">
        <source>&quot;%@&quot; added from iCloud</source>
        <extracomment>Adopted library toast</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message id="library_adopt_error_toast">
        <source>Failed to add library from iCloud</source>
        <extracomment>Adopt library error toast</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
