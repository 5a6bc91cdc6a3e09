"""The words in which pages and dialogs are described, and their layout."""
