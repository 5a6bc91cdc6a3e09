"""The writers of the model files."""
