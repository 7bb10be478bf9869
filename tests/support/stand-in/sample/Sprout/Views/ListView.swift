struct ListView: View {
    var body: some View { Text("Shopping List") }
}
