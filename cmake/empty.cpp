// Placeholder translation unit while the app library has no sources.
