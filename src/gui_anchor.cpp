// Keeps kelvora_gui non-empty before its first window exists.
