#!/bin/sh
# Test helper for the link opener: writes its argument count and first argument, unchanged, to
# the file named by RECORD_ARGS_TO.
printf '%s\n%s' "$#" "$1" > "$RECORD_ARGS_TO.part" && mv "$RECORD_ARGS_TO.part" "$RECORD_ARGS_TO"
