"""The scene and prefab documents of the games, written from tables: one package per game kind
(`sort_colors`, ...), the parts every sorting scene shares in `sorting`, and `generate.py` that
writes them all into `assets/`."""
