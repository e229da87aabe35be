# services (target_sources(vardelo_shell ...))
