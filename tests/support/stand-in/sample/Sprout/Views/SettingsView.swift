struct SettingsView: View {
    var body: some View { Text("Settings") }
}
