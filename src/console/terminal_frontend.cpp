// The ncursesw front end is built in its own change.
