/* Peer benchmark: parses an MBOX file with GMime 3 on one thread, reads the headers the importer
 * reads (subject, from, to, cc, date, message id, references) and decodes every leaf part (text
 * parts to UTF-8 by their charset, other parts by their transfer encoding), then prints the same
 * figures as tavrin-parse.
 *
 *   gmime-parse FILE
 */
#include <gmime/gmime.h>

#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

/* Leaf part count and decoded size, added up over all messages by decodeLeaf. */
struct Totals {
    size_t parts;
    size_t decodedBytes;
};

/* Callback for g_mime_message_foreach with data pointing to the Totals; message parts, multiparts
   and anything not a GMimePart are skipped, so only leaves are counted. */
static void decodeLeaf(GMimeObject *parent, GMimeObject *part, gpointer data)
{
    struct Totals *totals = data;
    (void)parent;
    if (GMIME_IS_MESSAGE_PART(part) || GMIME_IS_MULTIPART(part))
        return;
    if (!GMIME_IS_PART(part))
        return;
    totals->parts++;
    /* Text parts are counted by the length of their text as returned, which is then freed. */
    if (GMIME_IS_TEXT_PART(part)) {
        char *text = g_mime_text_part_get_text(GMIME_TEXT_PART(part));
        if (text) {
            totals->decodedBytes += strlen(text);
            g_free(text);
        }
        return;
    }
    /* Other parts write their content into a memory stream, and the stream's length is counted as
       the decoded size. */
    GMimeDataWrapper *content = g_mime_part_get_content(GMIME_PART(part));
    if (!content)
        return;
    GMimeStream *mem = g_mime_stream_mem_new();
    g_mime_data_wrapper_write_to_stream(content, mem);
    totals->decodedBytes += g_mime_stream_length(mem);
    g_object_unref(mem);
}

/* Adds up the display-name lengths so each address is read; a null list or a nameless address adds
   nothing. */
static void touchAddresses(InternetAddressList *list, size_t *sink)
{
    if (!list)
        return;
    for (int i = 0; i < internet_address_list_length(list); i++) {
        InternetAddress *a = internet_address_list_get_address(list, i);
        const char *name = internet_address_get_name(a);
        *sink += name ? strlen(name) : 0;
    }
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: gmime-parse FILE\n");
        return 2;
    }
    g_mime_init();
    int fd = open(argv[1], O_RDONLY);
    if (fd < 0) {
        perror(argv[1]);
        return 1;
    }
    struct stat st;
    /* The file size from fstat is used for the rate and the memory ratio. */
    fstat(fd, &st);

    struct timespec t0, t1;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    /* Timing covers mapping, parsing and decoding but not the open. */
    GMimeStream *stream = g_mime_stream_mmap_new(fd, PROT_READ, MAP_PRIVATE);
    GMimeParser *parser = g_mime_parser_new_with_stream(stream);
    /* The MBOX format makes each construct_message call return the next message of the file. */
    g_mime_parser_set_format(parser, GMIME_FORMAT_MBOX);
    size_t messages = 0;
    size_t sink = 0;
    struct Totals totals = {0, 0};
    /* The loop ends at the end of the stream or at the first message the parser cannot build. */
    while (!g_mime_parser_eos(parser)) {
        GMimeMessage *message = g_mime_parser_construct_message(parser, NULL);
        if (!message)
            break;
        messages++;
        /* sink adds up something from each value read, and it is printed at the end so the reads
           have a result. */
        const char *subject = g_mime_message_get_subject(message);
        sink += subject ? strlen(subject) : 0;
        const char *id = g_mime_message_get_message_id(message);
        sink += id ? strlen(id) : 0;
        touchAddresses(g_mime_message_get_from(message), &sink);
        touchAddresses(g_mime_message_get_to(message), &sink);
        touchAddresses(g_mime_message_get_cc(message), &sink);
        GDateTime *date = g_mime_message_get_date(message);
        sink += date ? 1 : 0;
        /* The References header is parsed into a list, its length is added to sink, and the list
           is freed. */
        const char *references = g_mime_object_get_header(GMIME_OBJECT(message), "References");
        if (references) {
            GMimeReferences *refs = g_mime_references_parse(NULL, references);
            sink += g_mime_references_length(refs);
            g_mime_references_free(refs);
        }
        g_mime_message_foreach(message, decodeLeaf, &totals);
        g_object_unref(message);
    }
    g_object_unref(parser);
    g_object_unref(stream);
    clock_gettime(CLOCK_MONOTONIC, &t1);
    close(fd);

    /* The nanosecond difference can be negative, but the sum with the seconds is still the elapsed
       time. */
    const double seconds = (double)(t1.tv_sec - t0.tv_sec) + (double)(t1.tv_nsec - t0.tv_nsec) / 1e9;
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    printf("messages   %zu\n", messages);
    printf("bytes      %lld\n", (long long)st.st_size);
    printf("seconds    %.3f\n", seconds);
    printf("MB/s       %.1f\n", seconds > 0 ? (double)st.st_size / 1e6 / seconds : 0.0);
    printf("peak MB    %.1f (%.2fx the input)\n", (double)usage.ru_maxrss / 1024.0,
           st.st_size ? (double)usage.ru_maxrss * 1024.0 / (double)st.st_size : 0.0);
    printf("leaf parts %zu, decoded bytes %zu (%zu)\n", totals.parts, totals.decodedBytes, sink);
    g_mime_shutdown();
    return 0;
}
