"""The words in which a printer is described."""
