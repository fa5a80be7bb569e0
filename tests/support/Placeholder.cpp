// Keeps the support library non-empty until the harness lands.
