"""A small drawing kit for the bitmaps and icons of the resource module."""
